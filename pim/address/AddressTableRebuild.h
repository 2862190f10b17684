#pragma once
// Removing columns from the table Address without DROP COLUMN: the table is made again from
// its own CREATE text without them, every row copied with its key, the AUTOINCREMENT counter
// and the indexes kept. Runs inside the caller's transaction (a savepoint of its own), so a
// failure leaves the table as it was.
#include <QString>
#include <QStringList>

namespace AddressTableRebuild {
// The column and constraint definitions between the outer parentheses of a CREATE TABLE
// text, split at the commas outside parentheses and quotes; empty when it has none.
QStringList SplitDefinitions(const QString& createSql);
// The column a definition names (unquoted), or empty for a table constraint.
QString DefinedColumn(const QString& definition);

// False, with the reason in error, when a column is missing or the database refused a step.
bool DropColumns(const QStringList& columns, QString* error = nullptr);
} // namespace AddressTableRebuild
