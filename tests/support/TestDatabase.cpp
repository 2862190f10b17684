/*
 * Builds a keyed database file from the SQL scripts in the source directory and gives each
 * DatabaseTest a new one. SetUp resets the data layer, creates the file and then opens it, in that
 * order, because creating it deletes the previous file.
 */
#include "TestDatabase.h"

#include "foundation/db/Database.h"
#include "foundation/settings/ProgramFolder.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>

QString ReadDatabaseScript(const QString& fileName)
{
    QFile file(QStringLiteral(BRAMBLE_DB_SOURCE_DIR "/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool CreateTestDatabase(int which, const QString& extraSql)
{
    // The schema comes first because the seed scripts fill its tables.
    QStringList scripts{QStringLiteral("BEGIN;"), ReadDatabaseScript(QStringLiteral("schema.sql")),
                        ReadDatabaseScript(QStringLiteral("seed-new.sql"))};
    if (which == 1) {
        scripts.append(ReadDatabaseScript(QStringLiteral("seed-sample.sql")));
        // The modules' own sample rows, in the order the build runs them.
        const QStringList parts = QDir(QStringLiteral(BRAMBLE_DB_SOURCE_DIR))
                                      .entryList({QStringLiteral("seed-sample-*.sql")}, QDir::Files, QDir::Name);
        for (const QString& part : parts)
            scripts.append(ReadDatabaseScript(part));
    }
    // Runs after the seeds, so it can build on their rows. It is inside the transaction and must
    // not begin or commit one itself.
    scripts.append(extraSql);
    scripts.append(QStringLiteral("COMMIT;")); // one write of the whole file, not one per statement
    const QString path = GetProgramDir() + (which == 1 ? "/CKSample.mdb" : "/Larkmere.mdb");
    QFile::remove(path);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    const QByteArray key = BuildDatabasePassword().toUtf8();
    // Set before the first statement, so the new file is encrypted from the start.
    ok = ok && sqlite3_key(db, key.constData(), static_cast<int>(key.size())) == SQLITE_OK;
    for (const QString& script : scripts) {
        char* message = nullptr;
        // After one failure the remaining scripts are skipped, COMMIT included, and closing the
        // connection rolls the open transaction back.
        if (ok && sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
            ADD_FAILURE() << "database script failed: " << (message ? message : "?");
            ok = false;
        }
        sqlite3_free(message);
    }
    sqlite3_close(db);
    return ok;
}

void DatabaseTest::SetUp()
{
    ResetDataLayerForTesting();
    ASSERT_TRUE(CreateTestDatabase(0));
    ASSERT_TRUE(OpenDatabase(0));
}

void DatabaseTest::TearDown()
{
    ResetDataLayerForTesting();
}
