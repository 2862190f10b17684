#pragma once
// The type column of Qt's file dialog in the program's words: a file whose suffix one of the
// dialog's filters names shows that filter's name ("数据库文件" for "数据库文件 (*.mdb)");
// other files their suffix ("TXT 文件"), folders "文件夹", whatever the machine's locale.
#include <QFileIconProvider>
#include <QHash>
#include <QString>

class FileTypeNames : public QFileIconProvider
{
public:
    // The filter in Qt's form: "名称 (*.a *.b);;名称 (*.c)".
    explicit FileTypeNames(const QString& qtFilter);

    QString type(const QFileInfo& info) const override;

private:
    QHash<QString, QString> m_names; // lower-case suffix -> name
};
