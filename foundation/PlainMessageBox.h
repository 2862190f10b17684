#pragma once
// The plain message box (one OK button, the program's name as caption) in which the data
// layer reports connection and statement failures. Tests record the texts instead.
#include <QString>
#include <QStringList>

void ShowPlainMessage(const QString& text);

// While an object lives, plain messages are recorded instead of shown (nested objects:
// the innermost records).
class PlainMessageRecorder
{
public:
    PlainMessageRecorder();
    ~PlainMessageRecorder();
    PlainMessageRecorder(const PlainMessageRecorder&) = delete;
    PlainMessageRecorder& operator=(const PlainMessageRecorder&) = delete;

    const QStringList& texts() const { return m_texts; }
    void clear() { m_texts.clear(); }

private:
    friend void ShowPlainMessage(const QString& text);
    QStringList m_texts;
    PlainMessageRecorder* m_previous;
};
