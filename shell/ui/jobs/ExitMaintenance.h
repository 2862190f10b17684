#pragma once
// What the program does with the user database when the main window closes: the automatic
// backup with its rotation, the compaction once per calendar month and, now and then, the
// reminder to back the database up by hand. Afterwards no connection is open.
#include "shell/DatabaseFileCommands.h"

#include <QDateTime>

class QWidget;

class ExitMaintenance
{
public:
    static constexpr quint32 kDefaultFrequency = 10;

    explicit ExitMaintenance(QWidget* parent = nullptr);

    // Whether the last compaction ("CompressTime", seconds since 1970; 0 when missing) lies in
    // another calendar month than `now`, local time.
    static bool ShouldCompact(quint32 compressTime, const QDateTime& now);
    // Whether the manual-backup reminder is due: `last` and `today` are whole days since 1970
    // (UTC), `frequency` the interval in days (0 means 10). A clock set back counts as well.
    static bool ManualBackupDue(qint64 last, qint64 today, quint32 frequency);
    // Whole days since 1970-01-01 UTC of the time.
    static qint64 DayNumber(const QDateTime& time);

    // With `userDatabase` the whole sequence, else only the database is closed.
    void Run(bool userDatabase);
    // The reminder alone: shows "数据库备份" when due and a reminder was recorded before, then
    // records today and the interval.
    void CheckManualBackup();

    // Tests: the file dialog of the reminder's backup.
    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

private:
    // False when the book itself was found damaged: nothing more is done with it.
    bool backUp(quint32 now);
    void compact(quint32 now);

    QWidget* m_parent;
    FileChooser m_chooser;
};
