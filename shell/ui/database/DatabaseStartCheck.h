#pragma once
// Opens the user database for the start of the program and says plainly what keeps it from
// opening: no program folder with a user database, a read-only or foreign file, or a damaged
// one, for which the newest sound backup is offered. Nothing is written to a file that failed.
#include <QString>

class QWidget;

class DatabaseStartCheck
{
public:
    // True when the user database is open and fit for work; false after the user was told why
    // the program cannot start.
    static bool OpenUserDatabase(QWidget* parent = nullptr);

    // For a damaged user database: offers the newest sound backup, after `intro`, and restores it
    // when the user agrees (the damaged file is kept as the restore's safety copy). True when
    // restored; the database is then closed. Without a sound backup it says what can be done.
    static bool OfferSoundBackup(const QString& intro, QWidget* parent = nullptr);

    // "程序文件夹“...”中没有用户数据库 ..." with where a program folder comes from.
    static QString MissingDatabaseText(const QString& programFolder);
};
