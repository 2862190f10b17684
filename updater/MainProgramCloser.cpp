/*
 * Gets the main program to end by a cycle of asking and looking again. Start either finishes at
 * once or sends a close request, which starts the timer; the timer calls recheck, which finishes
 * or sends the next request. The cycle has no limit of its own: it ends when the socket no longer
 * answers, when a question is answered No, or through Abort.
 */
#include "MainProgramCloser.h"

#include "foundation/settings/InstanceChannel.h"
#include "foundation/text/StringTable.h"

#include <QLocalSocket>

namespace {
constexpr int kSocketWaitMs = 2000;
constexpr int kProductTitleId = 1;
constexpr int kCloseNowQuestion = 45023;
constexpr int kCloseByHandQuestion = 45022;
} // namespace

MainProgramCloser::MainProgramCloser(const QString& socketPath, QObject* parent)
    : QObject(parent), m_socketPath(socketPath.isEmpty() ? InstanceChannel::SocketPath() : socketPath)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &MainProgramCloser::recheck);
}

// A successful connection is the whole proof; nothing is sent. The call blocks for up to two
// seconds.
bool MainProgramCloser::IsMainProgramRunning(const QString& socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath, QIODevice::ReadWrite);
    const bool running = socket.waitForConnected(kSocketWaitMs);
    socket.abort();
    return running;
}

bool MainProgramCloser::ask(int textId) const
{
    // Nobody to ask means nobody agreed.
    return m_question && m_question(LoadStringText(textId).arg(LoadStringText(kProductTitleId)));
}

// A timer left from an earlier round is stopped first, so it cannot report into this one.
// `finished` can be emitted before Start returns, so it must be connected beforehand.
void MainProgramCloser::Start()
{
    Abort();
    if (!IsMainProgramRunning(m_socketPath)) {
        emit finished(true);
        return;
    }
    if (!ask(kCloseNowQuestion)) {
        emit finished(false);
        return;
    }
    requestClose();
}

// Emits nothing: whoever aborts gets no `finished`.
void MainProgramCloser::Abort()
{
    m_timer.stop();
}

void MainProgramCloser::requestClose()
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath, QIODevice::ReadWrite);
    if (socket.waitForConnected(kSocketWaitMs)) {
        socket.write(QByteArray(InstanceChannel::kClose) + '\n');
        // Its answer would only say that the request arrived: whether the program closes is
        // seen when it is looked for again.
        socket.disconnectFromServer();
        // The socket is destroyed at the end of this function, so the request has to be out by
        // then. If it is already disconnected there is nothing to wait for.
        if (socket.state() != QLocalSocket::UnconnectedState)
            socket.waitForDisconnected(kSocketWaitMs);
    }
    // Started even when no connection came about: the program may have ended meanwhile, and
    // recheck finds that out.
    m_timer.start(m_delayMs);
}

void MainProgramCloser::recheck()
{
    if (!IsMainProgramRunning(m_socketPath)) {
        emit finished(true);
        return;
    }
    if (!ask(kCloseByHandQuestion)) {
        emit finished(false);
        return;
    }
    requestClose();
}
