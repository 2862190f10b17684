#pragma once
// The test hook of the program's message box. While a MessageBoxScript lives, OwnMessageBox
// shows nothing: it records what the box would have shown and answers from the script, so
// no test ever waits on a modal box. One script at a time.
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

struct ShownMessageBox
{
    QString text;
    QString caption;
    unsigned type = 0;
    int iconId = 0;          // 0: no icon
    QStringList buttons;     // labels, first to last
    QList<int> resultIds;    // of the buttons, first to last
    QSize size;              // of the box's client area
    int answer = 0;          // what OwnMessageBox returned
};

class MessageBoxScript
{
public:
    MessageBoxScript();
    ~MessageBoxScript();
    MessageBoxScript(const MessageBoxScript&) = delete;
    MessageBoxScript& operator=(const MessageBoxScript&) = delete;

    // The answers of the next boxes, in order. A box with no answer left returns IDCANCEL,
    // as closing it would, and counts as unanswered.
    void answer(int resultId);
    const QList<ShownMessageBox>& shown() const { return m_shown; }
    // The last box shown; a default record when none was.
    ShownMessageBox last() const;
    int unanswered() const { return m_unanswered; }
    // Answers that the box had no button for (it returned IDCANCEL instead).
    int mismatched() const { return m_mismatched; }

    // Every box without a scripted answer gets this one (0: none), and is told on stderr.
    void answerAlways(int resultId) { m_always = resultId; }

    // Runs on every box before it is answered, while the box counts as open (as its modal loop
    // would be running).
    using Look = std::function<void(const ShownMessageBox& box)>;
    void setLook(Look look) { m_look = std::move(look); }

    // For tests that run a whole program: when BRAMBLECOTE_TEST_ANSWER is "yes", "no", "ok" or
    // "cancel", a script that answers every box so; null otherwise. Nothing ships setting it.
    static std::unique_ptr<MessageBoxScript> FromEnvironment();

    // The live script, or null.
    static MessageBoxScript* active();
    // Records the box and gives the scripted answer.
    int respond(ShownMessageBox box);

private:
    QList<int> m_answers;
    QList<ShownMessageBox> m_shown;
    int m_unanswered = 0;
    int m_mismatched = 0;
    int m_always = 0;
    Look m_look;
    MessageBoxScript* m_previous = nullptr;
};
