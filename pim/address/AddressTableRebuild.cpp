/*
 * Removes columns from the table Address by building it anew. DropColumns reads the table's CREATE
 * text, splits it into definitions, leaves out the unwanted ones, copies the rows into a table
 * made from the rest and gives that table the old name. Indexes and the key counter do not survive
 * this by themselves, so they are read beforehand and restored afterwards. The changes run in one
 * transaction, with a larger page cache while it lasts.
 */
#include "AddressTableRebuild.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"

#include <QList>
#include <QPair>
#include <QRegularExpression>

namespace AddressTableRebuild {
namespace {
const QString NewTable = QStringLiteral("Address_Rebuild");

// Quotes inside the name are doubled, so a"b becomes "a""b" and stays one identifier.
QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// The finished SQL is passed as an argument, not as the format, so that a percent sign inside it,
// say in a default value, is not taken for a placeholder.
bool run(const QString& sql)
{
    return ExecuteSql(QStringLiteral("%s"), {SqlArg::Raw(sql)});
}

// A larger page cache for the time of one rebuild.
class CacheSize
{
public:
    CacheSize()
    {
        CDBPack rs;
        rs.Open(QStringLiteral("PRAGMA cache_size"), {}, SqlErrors::Quiet);
        m_previous = rs.IsEOF() ? 0 : rs.GetFieldValue("cache_size").toLongLong();
        rs.Close();
        // SQLite reads a negative size as KiB and not as pages, so this asks for 64 MiB.
        ExecuteSql(QStringLiteral("PRAGMA cache_size = -65536"), {}, SqlErrors::Quiet);
    }
    ~CacheSize()
    {
        // 0 means that the former size could not be read, and then nothing is set back.
        if (m_previous != 0)
            ExecuteSql(QStringLiteral("PRAGMA cache_size = %d"), {SqlArg::Int(m_previous)}, SqlErrors::Quiet);
    }

private:
    qint64 m_previous = 0;
};
} // namespace

QStringList SplitDefinitions(const QString& createSql)
{
    // The list of definitions lies between the first opening and the last closing bracket; inner
    // pairs such as those of VARCHAR(255) fall within. Text without such a pair gives an empty
    // list.
    const qsizetype open = createSql.indexOf(QLatin1Char('('));
    const qsizetype close = createSql.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close <= open)
        return {};
    QStringList parts;
    int depth = 0;
    QChar quote;
    qsizetype start = open + 1;
    // Only commas outside quotes and inner brackets separate: "a INT, b DECIMAL(5,2), c TEXT"
    // gives three parts, because the comma in (5,2) is met at depth 1.
    for (qsizetype i = open + 1; i < close; ++i) {
        const QChar c = createSql.at(i);
        // Inside quotes only the closing character matters. A doubled quote, as in 'it''s', closes
        // the text and opens it again at once, so the state afterwards is right.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`'))
            quote = c;
        else if (c == QLatin1Char('['))
            quote = QLatin1Char(']');
        else if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            parts.append(createSql.mid(start, i - start).trimmed());
            start = i + 1;
        }
    }
    parts.append(createSql.mid(start, close - start).trimmed());
    parts.removeAll(QString());
    return parts;
}

QString DefinedColumn(const QString& definition)
{
    const QString d = definition.trimmed();
    if (d.isEmpty())
        return QString();
    const QChar first = d.at(0);
    const QChar end = first == QLatin1Char('[') ? QLatin1Char(']') : first;
    if (first == QLatin1Char('"') || first == QLatin1Char('`') || first == QLatin1Char('[')) {
        QString name;
        for (qsizetype i = 1; i < d.size(); ++i) {
            if (d.at(i) == end) {
                // Two quotes in a row stand for one character of the name: "a""b" yields a"b.
                // Names in square brackets have no such form and end at the first closing bracket.
                if (end != QLatin1Char(']') && i + 1 < d.size() && d.at(i + 1) == end) {
                    name += end; // a doubled quote inside the name
                    ++i;
                    continue;
                }
                return name;
            }
            name += d.at(i);
        }
        return name;
    }
    const QString word = d.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0);
    static const QStringList constraints{QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"),
                                         QStringLiteral("UNIQUE"), QStringLiteral("CHECK"),
                                         QStringLiteral("FOREIGN")};
    // A table constraint yields an empty name, so DropColumns keeps it as it is. A column with
    // such a word as its quoted name has already been returned above.
    return constraints.contains(word, Qt::CaseInsensitive) ? QString() : word;
}

bool DropColumns(const QStringList& columns, QString* error)
{
    QString createSql;
    {
        // The block closes the result before the rebuild starts, because SQLite refuses to drop a
        // table while a query is still reading.
        CDBPack rs;
        if (!rs.Open(LoadSqlText(580)) || rs.IsEOF())
            return fail(error, QStringLiteral("找不到通讯录的数据表。"));
        createSql = rs.GetFieldValue("sql").toString();
    }
    QStringList kept;
    QStringList keptColumns;
    QStringList found;
    for (const QString& definition : SplitDefinitions(createSql)) {
        const QString column = DefinedColumn(definition);
        if (!column.isEmpty() && columns.contains(column, Qt::CaseInsensitive)) {
            found.append(column);
            continue;
        }
        kept.append(definition);
        if (!column.isEmpty())
            keptColumns.append(quoted(column));
    }
    // Each requested column must have been found, or nothing is changed at all. A request that
    // would leave no column is refused too, since a table needs at least one.
    if (found.size() != columns.size() || keptColumns.isEmpty())
        return fail(error, QStringLiteral("通讯录的数据表中没有要删除的列。"));

    QList<QPair<QString, QString>> indexes; // name, CREATE text
    qint64 counter = 0;
    {
        // Dropping the table drops its indexes, so their CREATE texts are saved here. Those
        // without a text are made by SQLite itself for UNIQUE and PRIMARY KEY and come back with
        // the new table.
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Address' "
                               "AND sql IS NOT NULL"));
        for (; !rs.IsEOF(); rs.MoveNext())
            indexes.append({rs.GetFieldValue("name").toString(), rs.GetFieldValue("sql").toString()});
        CDBPack seq;
        seq.Open(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'Address'"));
        // Without a stored counter 0 is used. The larger of this and the highest number in the
        // table is written back: with counter 12 and highest number 9 it is 12, so the next person
        // gets 13 and no old number returns.
        counter = seq.IsEOF() ? 0 : seq.GetFieldValue("seq").toLongLong();
    }

    // The old and the new table both stay in memory until the commit, instead of spilling
    // to the file half-way.
    const CacheSize cache;
    // Declared after the cache, so it is destroyed first, and the former cache size returns only
    // when the transaction is over.
    SqlTransaction transaction;
    const QString columnList = keptColumns.join(QStringLiteral(", "));
    // The old table is dropped only after its rows were copied, and the new one can take the name
    // only once it is free. The kept definitions are reused word for word, so types, defaults and
    // keys stay as they were.
    bool ok = transaction.IsActive()
        && run(QStringLiteral("CREATE TABLE %1 (%2)").arg(NewTable, kept.join(QStringLiteral(", "))))
        && run(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM Address").arg(NewTable, columnList))
        && run(QStringLiteral("DROP TABLE Address"))
        && run(QStringLiteral("ALTER TABLE %1 RENAME TO Address").arg(NewTable));
    // The saved texts name the table Address, so they can run only after the renaming. An index
    // that cannot be made stops the loop and the rebuild fails.
    for (qsizetype i = 0; ok && i < indexes.size(); ++i)
        ok = run(indexes[i].second);
    // The counter goes on where it was, also past keys whose rows were deleted.
    ok = ok && run(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = 'Address'"))
        && ExecuteSql(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) SELECT 'Address', "
                                     "max(%d, coalesce((SELECT max(Address_No) FROM Address), 0))"),
                      {SqlArg::Int(counter)});
    ok = ok && transaction.Commit();
    if (!ok)
        return fail(error, QStringLiteral("通讯录的数据表没有改变。"));
    return true;
}
} // namespace AddressTableRebuild
