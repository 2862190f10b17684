/*
 * Plays the client of the single-instance socket: it connects, sends one line and waits up to five
 * seconds for a line back. Waiting runs this thread's events, because a blocking wait would keep
 * the program from answering.
 */
#include "CloseRequest.h"

#include "foundation/settings/InstanceChannel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>

QByteArray SendCloseRequest(const QString& socketPath)
{
    QLocalSocket updater;
    updater.connectToServer(socketPath);
    if (!updater.waitForConnected(2000))
        return QByteArray();
    updater.write(QByteArray(InstanceChannel::kClose) + '\n');
    updater.flush();
    const QDeadlineTimer deadline(5000);
    while (!updater.canReadLine() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const QByteArray answer = updater.canReadLine() ? updater.readLine().trimmed() : QByteArray();
    updater.abort();
    // The program takes the request up after its answer has gone out (a queued call).
    for (int i = 0; i < 3; ++i) {
        // Several rounds, so that a queued call which posts another event gets that one delivered
        // too.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return answer;
}
