#pragma once
// Has the running main program closed before its files are replaced. The user is asked first
// (question 45023); the program is asked over its single-instance socket to close as its exit
// command does (it may still ask to save, or refuse); one second later it is looked for again,
// and while it runs the user is asked to close it by hand (question 45022) and it is asked again.
// When the main program does not run, the closer is done at once.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class MainProgramCloser : public QObject
{
    Q_OBJECT

public:
    // Shows a question with Yes and No; true for Yes.
    using Question = std::function<bool(const QString& text)>;

    // `socketPath` empty: the main program's own socket.
    explicit MainProgramCloser(const QString& socketPath = QString(), QObject* parent = nullptr);

    void SetSocketPath(const QString& path) { m_socketPath = path; }
    void SetRecheckDelay(int ms) { m_delayMs = ms; }
    void SetQuestion(Question question) { m_question = std::move(question); }

    // `finished` follows, at once when the main program does not run.
    void Start();
    void Abort();
    bool IsRunning() const { return m_timer.isActive(); }

    // Whether a main program answers on the socket.
    static bool IsMainProgramRunning(const QString& socketPath);

signals:
    void finished(bool closed);

private:
    bool ask(int textId) const;
    void requestClose();
    void recheck();

    QString m_socketPath;
    Question m_question;
    QTimer m_timer;
    int m_delayMs = 1000;
};
