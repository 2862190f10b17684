#pragma once
// The copy step of an update: every downloaded file replaces its installed file, the updater's
// own file too (a running program's file is replaced by a rename; the process keeps the old
// one). The step is all or nothing, also across a crash: every target is checked to be
// replaceable first, the journal (UpdateJournal) is written before the first file is touched,
// each replaced file is kept in "Temp/Backup", and when one file cannot be replaced, or the
// process ends on the way, every file is put back and every new one removed, so the program
// folder is as it was.
#include "foundation/UpdateIndex.h"

#include <QList>
#include <QString>
#include <functional>

class UpdateInstaller
{
public:
    // Told before each file: its index name, its position from 1 and the count.
    using Progress = std::function<void(const QString& name, int position, int count)>;

    UpdateInstaller(const QString& downloadFolder, const QString& programDir);

    // The files copied, the updater's own file among them.
    int CopyCount(const QList<UpdateFileEntry>& files) const;
    // false, with the reason in `error`, when a file could not be replaced: the folder is then
    // as before. On success the downloaded copies and the backups are deleted.
    bool Install(const QList<UpdateFileEntry>& files, const Progress& progress, QString* error = nullptr);

private:
    QString m_downloadFolder;
    QString m_programDir;
};
