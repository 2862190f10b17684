#pragma once
// The numbered copies of the automatic backup in the backup folder: Larkmere_1.mdb the
// newest up to Larkmere_N.mdb. Only names the rotation itself makes are touched: a number
// written plainly (no sign, no leading zero) below 1000, so a copy the user saved by hand
// under a date, such as Larkmere_20120315.mdb, stays.
#include <QString>

class BackupRotation
{
public:
    static constexpr int kNumberLimit = 1000;

    BackupRotation(const QString& folder, const QString& baseName);

    // The path of copy n ("<folder>/<base>_<n>.mdb").
    QString copyPath(int n) const;
    // Makes room for a new copy 1 while keeping `retain` copies: copies above retain (left over
    // from a larger setting) are deleted, and the copies below the first free number move up by
    // one into it; only when 1 to retain are all taken does copy retain make way. A step that
    // fails stops the rotation, every step done is undone, and false comes back with the
    // reason: no copy is lost and copy 1 stays. `newCopy`, when given, is renamed to copy 1
    // before the oldest copy makes way, so a cut rotation never keeps fewer generations.
    bool rotate(int retain, QString* error = nullptr, const QString& newCopy = QString()) const;

    // The copy number a file name of the rotation carries after "<base>_" (or after
    // "<base>_XXX_" when temporary); 0 for any other name.
    int copyNumber(const QString& fileName, bool temporary = false) const;

private:
    QString m_folder;
    QString m_baseName;
};
