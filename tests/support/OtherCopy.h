#pragma once
// Another copy of the program on the same book: a connection of its own to the file the data
// layer has open, with the program's key. What it writes is committed at once, as another
// copy's command would be; the program's own connection sees it only as an outside change.
#include <QString>
#include <QVariant>

struct sqlite3;

class OtherCopy
{
public:
    OtherCopy();
    ~OtherCopy();
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    bool isOpen() const { return m_db != nullptr; }
    // Runs statements (one or more); false, with a test failure, when the book refuses them.
    bool exec(const QString& sql);
    // The first column of the first row; invalid without a row.
    QVariant value(const QString& sql);

private:
    sqlite3* m_db = nullptr;
};
