/*
 * Holds the caller in a local event loop while a worker thread runs the work.
 */
#include "ThreadedWork.h"

#include <QEventLoop>
#include <QThread>

#include <memory>

void RunOnThreadWhileLooping(const std::function<void()>& work)
{
    std::unique_ptr<QThread> worker(QThread::create(work));
    QEventLoop wait;
    QObject::connect(worker.get(), &QThread::finished, &wait, &QEventLoop::quit);
    worker->start();
    if (!worker->isRunning() && !worker->isFinished()) {
        work();
        return;
    }
    // The quit arrives queued, so a finish just before exec() still ends the loop.
    if (!worker->isFinished())
        wait.exec();
    worker->wait();
}
