#pragma once
// Databases for tests, made in the temporary program folder from the shipped schema and
// seed scripts (resources/db) with the program's key.
#include "support/TestFolders.h"

#include <QString>
#include <QStringList>

// Builds Larkmere.mdb (which 0) or CKSample.mdb (1) in the program folder: the schema, the
// new-database seed, for the sample also its content, then `extraSql`. False on any error.
bool CreateTestDatabase(int which = 0, const QString& extraSql = QString());
// The scripts of resources/db by file name ("schema.sql" ...).
QString ReadDatabaseScript(const QString& fileName);

// A program folder with a fresh user database, opened; plain messages are recorded.
class DatabaseTest : public ProgramTest
{
protected:
    void SetUp() override;
    void TearDown() override;
};
