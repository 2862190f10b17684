#pragma once
// Counts the nested event loops running now: modal dialogs, message boxes, file and print
// dialogs, menus run with exec(), a progress loop. Each raises a guard for as long as its loop
// runs. A loop runs queued events, and one of them may try to delete what the loop's caller
// still uses (an exit, a panel switch, a re-logon, a panel's deferred delete): such work asks
// WhenReturned to run once every loop has returned. GUI thread only.
#include <QObject>
#include <functional>

class ModalGuard
{
public:
    // `loop` names whose loop it is (the dialog, the box, the menu); null when nobody asks.
    explicit ModalGuard(QObject* loop = nullptr);
    ~ModalGuard();
    ModalGuard(const ModalGuard&) = delete;
    ModalGuard& operator=(const ModalGuard&) = delete;

    // The loops running now, nested in one another.
    static int Depth();
    // The object whose loop runs innermost; null when none runs, or it was not named or is gone.
    static QObject* Innermost();
    // Runs `action` from the event loop once no guarded loop runs, at the earliest after the
    // current event; never inside a loop. Dropped when `context` goes first.
    static void WhenReturned(QObject* context, std::function<void()> action);
};
