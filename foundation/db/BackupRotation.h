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
    // Makes room for a new copy 1 while keeping `retain` copies: copies retain and above
    // (left over from a larger setting) are deleted, 1 to retain-1 move up by one. Single
    // failures are passed over.
    void rotate(int retain) const;

    // The copy number a file name of the rotation carries after "<base>_" (or after
    // "<base>_XXX_" when temporary); 0 for any other name.
    int copyNumber(const QString& fileName, bool temporary = false) const;

private:
    QString m_folder;
    QString m_baseName;
};
