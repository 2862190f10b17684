#pragma once
// The plain message (one OK button, the program's name as caption) in which the data layer
// reports connection and statement failures. The data layer shows nothing itself: the text
// goes to the sink the application installs (its message box); without one it is logged.
// Tests record the texts instead.
#include <QString>
#include <QStringList>
#include <functional>

using PlainMessageSink = std::function<void(const QString& text)>;

// Installs the sink; an empty one restores logging.
void SetPlainMessageSink(PlainMessageSink sink);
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
