/*
 * Builds an encrypted database from the schema and seed scripts in a temporary folder, points the
 * program's home and settings there, and opens it through OpenDatabase. The home, the settings
 * path and the open handle are shared by the whole process, so only one object may live at a time,
 * and callers check ok() before using the handle.
 */
#pragma once
// A database of the program in a temporary program folder, for the benchmarks.
#include "foundation/db/Database.h"
#include "foundation/settings/SettingsStore.h"
#include "foundation/db/SqliteApi.h"

#include <QFile>
#include <QTemporaryDir>

class BenchDatabase
{
public:
    BenchDatabase()
    {
        qputenv("COTEKEEP_HOME", m_dir.path().toLocal8Bit());
        SettingsStore::setFileForTesting(m_dir.filePath(QStringLiteral("settings.ini")));
        m_ok = create() && OpenDatabase(0);
    }
    ~BenchDatabase()
    {
        // Closed here because the folder is deleted with m_dir, after this body has run.
        CloseDatabase();
        SettingsStore::setFileForTesting(QString());
        qunsetenv("COTEKEEP_HOME");
    }
    bool ok() const { return m_ok; }

private:
    bool create()
    {
        QByteArray sql = "BEGIN;";
        for (const char* name : {"schema.sql", "seed-new.sql"}) {
            QFile file(QStringLiteral(BRAMBLE_DB_SOURCE_DIR "/") + QLatin1String(name));
            if (!file.open(QIODevice::ReadOnly))
                return false;
            sql += file.readAll();
        }
        sql += "COMMIT;";
        sqlite3* db = nullptr;
        const QByteArray path = QFile::encodeName(m_dir.filePath(QStringLiteral("Larkmere.mdb")));
        bool ok = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
        const QByteArray key = BuildDatabasePassword().toUtf8();
        // The key comes before the first statement, so that the new file is written encrypted with
        // it.
        ok = ok && sqlite3_key(db, key.constData(), static_cast<int>(key.size())) == SQLITE_OK;
        ok = ok && sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return ok;
    }

    QTemporaryDir m_dir;
    bool m_ok = false;
};
