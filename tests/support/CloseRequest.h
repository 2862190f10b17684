#pragma once
// What the updater does to have the running program closed: "close" over the program's
// single-instance socket, from another process. Here the program runs on this thread, so the
// wait for its answer runs this thread's events (inside a dialog's step, as its modal loop would).
#include <QByteArray>
#include <QString>

// The program's answer ("ok"), empty when it did not answer. The program has taken the queued
// request up when this returns.
QByteArray SendCloseRequest(const QString& socketPath);
