#pragma once
// The record of an update's copy step, so that an install is all or nothing across a crash.
// Before the first installed file is touched the updater writes "Temp/Update.journal": the
// files it replaces, whether each existed (its old file then waits as a hard link or copy in
// "Temp/Backup") and the folders it makes. Removing the journal is the moment the update counts
// as installed. Whoever starts next (the updater, the update assistant or the main program)
// finds a journal left by a cut install and puts the old files back before anything else.
//
// Every step that changes a file passes FaultPoint::Reach(), where a test can end the process.
#include <QList>
#include <QString>
#include <QStringList>

class UpdateJournal
{
public:
    struct Entry
    {
        QString name; // relative to the program folder, with '/'
        bool existed = false;
    };

    explicit UpdateJournal(const QString& programDir);
    ~UpdateJournal();
    UpdateJournal(const UpdateJournal&) = delete;
    UpdateJournal& operator=(const UpdateJournal&) = delete;

    // Waits until no other process installs in this program folder and keeps it so until
    // destroyed; false when the lock file cannot be made (the folder cannot be written).
    bool Lock();

    QString TempFolder() const;
    // Where the downloads are put down and where the old files wait: kept apart, so that an
    // update may carry a file of any name.
    QString DownloadFolder() const;
    QString BackupFolder() const;
    QString BackupPath(const QString& name) const;
    QString JournalPath() const;

    // Written (and synced) before the first file is replaced.
    bool Write(const QList<Entry>& entries, const QStringList& madeFolders, QString* error = nullptr);
    // The update is installed: the journal goes, then the backups.
    bool Commit(QString* error = nullptr);

    enum class Outcome { Nothing, RolledBack, Failed };
    // Undoes a cut install: every listed file put back from its backup, the new ones and the
    // leftover ".name.XXXXXX" copies removed, the made folders taken away; then the backups
    // and the journal. Repeating it after a crash in it does no harm. A journal read by the
    // index's rules or it is damaged: no name leads outside the program folder, no program of
    // the folder is listed as new, and it is no larger than an index's list can make it.
    Outcome Recover(QString* error = nullptr);

    // The lock and the recovery together, for the programs' start; a folder without a journal
    // costs one look.
    static Outcome RecoverFolder(const QString& programDir, QString* error = nullptr);
    // Removes the temporary copies (".name.XXXXXX") a cut replacement of `target` left beside it.
    static void RemoveLeftovers(const QString& target);
    // Whether `name` may be written or removed below the program folder: a name the update index
    // allows, whose folder, followed through any symlink, lies inside the program folder.
    static bool IsSafeTarget(const QString& programDir, const QString& name);

private:
    bool read(QList<Entry>* entries, QStringList* madeFolders) const;

    QString m_programDir;
    int m_lock = -1;
};
