/*
 * Keeps a stack of running modal loops, one entry per living guard, and holds back actions until
 * it is empty. The last guard to go posts the waiting actions to the event queue, where each
 * checks the depth again before it runs.
 */
#include "ModalGuard.h"

#include <QList>
#include <QPointer>

#include <utility>

namespace {
struct Waiting
{
    QPointer<QObject> context;
    std::function<void()> action;
};

QList<QPointer<QObject>>& loops()
{
    static QList<QPointer<QObject>> running;
    return running;
}

QList<Waiting>& waiting()
{
    static QList<Waiting> list;
    return list;
}

void post(Waiting work)
{
    // An action whose context has been destroyed is dropped.
    QObject* context = work.context.data();
    if (!context)
        return;
    // Queued: the caller that closed the last loop still runs on the stack below.
    QMetaObject::invokeMethod(
        context,
        [work]() {
            if (ModalGuard::Depth() > 0)
                waiting().append(work); // delivered by a loop that started meanwhile
            else
                work.action();
        },
        Qt::QueuedConnection);
}
} // namespace

ModalGuard::ModalGuard(QObject* loop)
{
    loops().append(QPointer<QObject>(loop));
}

ModalGuard::~ModalGuard()
{
    // Removes the newest entry, so guards must end in reverse order of creation.
    loops().removeLast();
    if (!loops().isEmpty())
        return;
    const QList<Waiting> ready = std::exchange(waiting(), {});
    for (const Waiting& work : ready)
        post(work);
}

int ModalGuard::Depth()
{
    return int(loops().size());
}

QObject* ModalGuard::Innermost()
{
    // Also null when the innermost loop's object has been destroyed.
    return loops().isEmpty() ? nullptr : loops().constLast().data();
}

void ModalGuard::WhenReturned(QObject* context, std::function<void()> action)
{
    Waiting work{QPointer<QObject>(context), std::move(action)};
    if (Depth() > 0)
        waiting().append(std::move(work));
    else
        post(std::move(work));
}
