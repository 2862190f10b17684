#pragma once
// What the updater's window makes of the engine's result: the text it shows, whether the text
// also comes in a message box, whether the update succeeded (the window then offers to start
// the main program) and whether "开始升级(&S)" may be pressed again.
#include <QString>
#include <QStringList>

struct UpdateResultView
{
    int textId = 0;
    bool messageBox = false;
    bool succeeded = false;
    bool startEnabled = false;

    // `stopped`: the user pressed Stop during the run. The window still shows what the engine
    // really reached when that was an end (up to date, updated); anything else reads as cancelled.
    static UpdateResultView ForResult(int code, bool stopped);
    // The text with the product title filled in.
    QString Text() const;
};

// Whether the updater starts at once: its whole command line (its own path included),
// lower-cased, contains "start".
bool StartsUpdateAtOnce(const QStringList& commandLine);
