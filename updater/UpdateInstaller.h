#pragma once
// The copy step of an update: every downloaded file (the updater's own file excepted, which
// waits in the Temp folder for the update assistant) replaces its installed file. Each replaced
// file is kept in "Temp/Backup" until the step ends; when one file cannot be replaced, every file
// replaced before it is put back and every new one removed, so the program folder is as it was.
#include "foundation/UpdateIndex.h"

#include <QList>
#include <QString>
#include <functional>

class UpdateInstaller
{
public:
    // Told before each file: its index name, its position from 1 and the count.
    using Progress = std::function<void(const QString& name, int position, int count)>;

    UpdateInstaller(const QString& tempFolder, const QString& programDir, const QString& ownFileName);

    // The files copied (the updater's own file not counted).
    int CopyCount(const QList<UpdateFileEntry>& files) const;
    // false, with the reason in `error`, when a file could not be replaced: the folder is then
    // as before. On success the Temp copies and the backups are deleted.
    bool Install(const QList<UpdateFileEntry>& files, const Progress& progress, QString* error = nullptr);

private:
    struct Replaced
    {
        QString target;
        QString backup; // empty for a file that did not exist before
    };

    bool backUp(const QString& target, const QString& name, QString* backup, QString* error);
    void putBack(const QList<Replaced>& replaced, const QStringList& madeFolders);

    QString m_tempFolder;
    QString m_programDir;
    QString m_ownFileName;
};
