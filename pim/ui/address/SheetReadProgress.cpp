#include "SheetReadProgress.h"

#include "foundation/sheets/SheetReader.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

bool SheetReadProgress::Read(const QString& path, SheetCells* cells, QString* error)
{
    m_cancelled = false;
    SheetReadControl control;
    std::atomic<int> percent{0};
    control.progress = [&percent](int value) { percent.store(value, std::memory_order_relaxed); };

    bool read = false;
    QString reason;
    SheetCells result;
    std::unique_ptr<QThread> worker(
        QThread::create([&] { read = ReadFirstSheet(path, &result, &reason, &control); }));

    QProgressDialog progress(QStringLiteral("正在读取电子表格“%1”...").arg(QFileInfo(path).fileName()),
                             QStringLiteral("取消"), 0, 100, m_parent);
    progress.setObjectName(QStringLiteral("SheetReadProgress"));
    progress.setWindowTitle(QStringLiteral("导入"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // A quick read shows nothing.
    progress.setMinimumDuration(400);
    QObject::connect(&progress, &QProgressDialog::canceled, &progress,
                     [&control] { control.cancelled.store(true, std::memory_order_relaxed); });
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &progress, [&] {
        if (progress.wasCanceled())
            control.cancelled.store(true, std::memory_order_relaxed);
        else
            progress.setValue(qBound(0, percent.load(std::memory_order_relaxed), 99));
    });
    QEventLoop wait;
    QObject::connect(worker.get(), &QThread::finished, &wait, &QEventLoop::quit);
    worker->start();
    tick.start(50);
    progress.setValue(0);
    if (!worker->isFinished())
        wait.exec();
    worker->wait();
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
