#include "SheetReadProgress.h"

#include "foundation/ModalGuard.h"
#include "foundation/ThreadedWork.h"
#include "foundation/sheets/SheetReader.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>

namespace {
// Keeps input away from every window but the progress dialog for the whole read. The dialog
// shows only after a while, and hides at 取消 before the read has stopped; until the read is
// over, nothing else may start (a panel switch or an exit would delete the caller).
class InputBlock : public QObject
{
public:
    explicit InputBlock(QWidget* allowed) : m_allowed(allowed)
    {
        qApp->installEventFilter(this);
        QApplication::setOverrideCursor(Qt::BusyCursor);
    }
    ~InputBlock() override
    {
        QApplication::restoreOverrideCursor();
        qApp->removeEventFilter(this);
    }
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            break;
        case QEvent::Close:
            if (!event->spontaneous()) // the program's own closes go their way
                return false;
            break;
        default:
            return false;
        }
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && (widget == m_allowed || m_allowed->isAncestorOf(widget)))
            return false;
        // A window's events reach its widgets, which are judged one by one.
        if (watched->isWindowType())
            return false;
        event->ignore();
        return true;
    }

private:
    QWidget* m_allowed;
};
} // namespace

bool SheetReadProgress::Read(const QString& path, SheetCells* cells, QString* error)
{
    m_cancelled = false;
    SheetReadControl control;
    std::atomic<int> percent{0};
    control.progress = [&percent](int value) { percent.store(value, std::memory_order_relaxed); };

    bool read = false;
    QString reason;
    SheetCells result;
    QProgressDialog progress(QStringLiteral("正在读取电子表格“%1”...").arg(QFileInfo(path).fileName()),
                             QStringLiteral("取消"), 0, 100, m_parent);
    progress.setObjectName(QStringLiteral("SheetReadProgress"));
    progress.setWindowTitle(QStringLiteral("导入"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // A quick read shows nothing; input is kept out from the first moment all the same.
    progress.setMinimumDuration(400);
    // The read is a nested loop: requests that would delete its caller wait until it is over.
    const ModalGuard loop(&progress);
    const InputBlock block(&progress);
    QObject::connect(&progress, &QProgressDialog::canceled, &progress,
                     [&control] { control.cancelled.store(true, std::memory_order_relaxed); });
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &progress, [&] {
        if (progress.wasCanceled())
            control.cancelled.store(true, std::memory_order_relaxed);
        else
            progress.setValue(qBound(0, percent.load(std::memory_order_relaxed), 99));
    });
    tick.start(50);
    progress.setValue(0);
    RunOnThreadWhileLooping([&] { read = ReadFirstSheet(path, &result, &reason, &control); });
    tick.stop();
    // Closing the dialog says "canceled" too: what the user did is known before.
    const bool cancelled = control.Cancelled() && !read;
    progress.disconnect();
    progress.close();

    if (cancelled) {
        m_cancelled = true;
        if (error)
            error->clear();
        return false;
    }
    if (!read) {
        if (error)
            *error = reason;
        return false;
    }
    *cells = std::move(result);
    return true;
}
