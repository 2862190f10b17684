// Any local process of the user can connect to the running program's socket: whatever it
// sends, the program answers only "activate", drops the connection and keeps serving.
#include "FuzzSupport.h"
#include "shell/SingleInstanceGuard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QTemporaryDir>

namespace {

struct Server
{
    QTemporaryDir folder;
    SingleInstanceGuard* guard = nullptr;
    int activations = 0;

    Server()
    {
        static int argc = 1;
        static char name[] = "fuzz_single_instance";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        guard = new SingleInstanceGuard(QStringLiteral("fuzz"), folder.path());
        if (guard->Start() != SingleInstanceGuard::Outcome::First)
            abort();
        QObject::connect(guard, &SingleInstanceGuard::activateRequested, [this] { ++activations; });
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Server server;
    const QByteArray bytes = FuzzBytes(data, size);
    const int before = server.activations;
    {
        QLocalSocket client;
        client.connectToServer(server.guard->serverName());
        if (!client.waitForConnected(1000))
            abort(); // a former input stopped the server
        client.write(bytes);
        client.flush();
        // Served once a whole line arrived; an input without a line waits for the idle drop,
        // which the fuzzer does not wait for.
        QElapsedTimer timer;
        timer.start();
        while (bytes.contains('\n') && client.state() == QLocalSocket::ConnectedState && timer.elapsed() < 1000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            client.waitForDisconnected(1);
        }
        QCoreApplication::processEvents();
        // Only a first line that reads "activate" may bring the window to the front.
        const qsizetype end = bytes.indexOf('\n');
        if (server.activations > before && (end < 0 || bytes.left(end).trimmed() != "activate"))
            abort();
    }
    QCoreApplication::processEvents();
    return 0;
}
