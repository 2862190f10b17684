#pragma once
// Shows how far the writing of an import has come. The rows are written on the GUI thread,
// where the database lives, so at each step the windows are repainted. The dialog is
// modal to the whole application: input reaches it alone, and the session's jobs wait
// for it to close; requests from other processes wait until the writing is over. Its steps run
// queued events, so it counts as a nested loop: what would delete its caller waits.
#include "foundation/ModalGuard.h"

#include <QDialog>
#include <QElapsedTimer>

class QProgressBar;

class ImportWriteProgress : public QDialog
{
    Q_OBJECT

public:
    explicit ImportWriteProgress(QWidget* parent);

    // `done` of `rows` written: the bar moves at each whole percent.
    void Step(int done, int rows);
    QProgressBar* Bar() const { return m_bar; }

    // Tests: how long the writing runs before the dialog shows (400 ms unless set).
    static void SetShowDelayForTesting(int milliseconds);

protected:
    // The writing cannot be stopped half way: the dialog stays until it is over.
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    const ModalGuard m_loop{this};
    QProgressBar* m_bar;
    QElapsedTimer m_clock;
    int m_percent = -1;
};
