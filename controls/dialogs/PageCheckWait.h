#pragma once
// The window the user sees while the data layer reads every page of a book after an exit that
// did not finish: seconds on a large book out of the system's cache. The check runs on a thread
// of its own, so the window shows at once and keeps painting; it takes no input and cannot be
// closed, no other window takes input meanwhile, and what would delete a caller waits.
#include <QDialog>
#include <functional>

class QLabel;

class PageCheckWait : public QDialog
{
    Q_OBJECT
public:
    explicit PageCheckWait(const QString& filePath, QWidget* parent = nullptr);

    // Makes the data layer's full checks run through Run; the application calls it at start.
    static void Install();
    // Runs `check` on another thread while the window shows, and returns when it is over. A
    // thread that cannot start leaves the check to the calling thread.
    static void Run(const QString& filePath, const std::function<void()>& check);

    QString Text() const;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_text;
};
