#pragma once
// A hidden file beside a database for every process that has it open, named after the process
// and locked by it for as long as the connection is open. The kernel drops the lock when the
// process ends, however it ends, so an unlocked marker tells the next open that an exit did not
// finish (or that a damaged page was met), and the whole file is checked then instead of at
// every start. A process number used again by another process, or the same number at every
// start (a pid namespace), changes nothing: only the lock counts.
#include <QString>
#include <QStringList>

class OpenMarker
{
public:
    // ".<file name>.open-<process id>" beside the database.
    static QString PathFor(const QString& databasePath, qint64 processId);
    // Markers no running process holds: their exits did not finish.
    static QStringList LeftBehind(const QString& databasePath);
    // Marks the database as open by this process; false when the folder takes no file or the
    // marker cannot be locked.
    static bool Place(const QString& databasePath);
    // This process's marker goes at a finished close.
    static void Remove(const QString& databasePath);
    // This process lets its marker go but leaves it in place (or places one unlocked when the
    // database is closed already): the next open reads every page.
    static void LeaveForCheck(const QString& databasePath);
    // Markers whose unfinished exit a full check has covered.
    static void Forget(const QStringList& markers);
};
