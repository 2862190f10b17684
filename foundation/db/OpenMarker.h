#pragma once
// A hidden file beside a database for every process that has it open, named after the process,
// and removed when the connection closes. One left by a process that is gone tells the next open
// that an exit did not finish, and the whole file is checked then instead of at every start.
#include <QString>
#include <QStringList>

class OpenMarker
{
public:
    // ".<file name>.open-<process id>" beside the database.
    static QString PathFor(const QString& databasePath, qint64 processId);
    // Markers of processes that no longer run: their exits did not finish.
    static QStringList LeftBehind(const QString& databasePath);
    // Marks the database as open by this process; false when the folder takes no file.
    static bool Place(const QString& databasePath);
    // This process's marker goes at a finished close.
    static void Remove(const QString& databasePath);
    // Markers whose unfinished exit a full check has covered.
    static void Forget(const QStringList& markers);
};
