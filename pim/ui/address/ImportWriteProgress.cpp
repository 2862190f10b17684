/*
 * Keeps a percentage bar moving while a loop on the GUI thread reports its rows through Step, and
 * stays hidden until the clock started in the constructor has passed the delay.
 */
#include "ImportWriteProgress.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
int showDelay = 400; // a quick import shows nothing
} // namespace

ImportWriteProgress::ImportWriteProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_bar(new QProgressBar(this))
{
    setObjectName(QStringLiteral("ImportWriteProgress"));
    setWindowTitle(QStringLiteral("导入"));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("正在把人员的资料写入通讯录..."), this));
    layout->addWidget(m_bar);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    setMinimumWidth(360);
    m_clock.start();
}

void ImportWriteProgress::SetShowDelayForTesting(int milliseconds)
{
    showDelay = milliseconds;
}

void ImportWriteProgress::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void ImportWriteProgress::Step(int done, int rows)
{
    // Multiplied in 64 bits, since 30,000,000 rows times 100 would overflow an int. No rows at all
    // count as 100 percent.
    const int percent = rows > 0 ? int(qint64(done) * 100 / rows) : 100;
    if (percent == m_percent)
        return;
    // Stored even when the delay then ends the step, so the dialog can appear only at a later
    // change of percentage.
    m_percent = percent;
    if (!isVisible()) {
        if (m_clock.elapsed() < showDelay)
            return;
        show();
    }
    m_bar->setValue(percent);
    // Painting and timers; another process's request (a close, a second start) waits.
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
}
