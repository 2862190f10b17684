/*
 * Runs one query and hands out its current row by column name. Open prepares the statement, notes
 * each column's name and declared kind, and steps to the first row, so a row is current on return
 * if there is one. The getters go through find, which turns away NULLs and unknown names and
 * settles the value's kind, and lookup, which remembers names already resolved. A statement that
 * ran out of rows is kept for MoveFirst, while an empty result or an error closes it.
 */
#include "DBPack.h"

#include <QStringDecoder>
#include <cstring>

#include "SqliteApi.h"

#include <cstring>
#include <type_traits>

namespace {
CDBPack::ColumnKind kindOfDeclaredType(const char* declared)
{
    using K = CDBPack::ColumnKind;
    // SQLite gives no declared type for an expression such as COUNT(*); find then judges each
    // value by what it holds.
    if (!declared)
        return K::Expression;
    QByteArray type = QByteArray(declared).toUpper();
    const qsizetype paren = type.indexOf('(');
    if (paren >= 0)
        type.truncate(paren);
    // Trimmed after the cut, because "TEXT (50)" leaves "TEXT " with a trailing space.
    type = type.trimmed();
    if (type == "INTEGER" || type == "INT" || type == "LONG" || type == "COUNTER")
        return K::Long;
    if (type == "SMALLINT" || type == "SHORT" || type == "INT2")
        return K::Short;
    if (type == "TINYINT" || type == "INT1")
        return K::Char;
    if (type == "DOUBLE" || type == "REAL" || type == "FLOAT" || type == "DOUBLE PRECISION")
        return K::Double;
    if (type == "DATETIME" || type == "DATE" || type == "TIMESTAMP")
        return K::Date;
    if (type == "BOOLEAN" || type == "BIT" || type == "YESNO")
        return K::Bool;
    if (type == "TEXT" || type == "VARCHAR" || type == "NVARCHAR" || type == "CHAR" || type == "MEMO"
        || type == "LONGTEXT")
        return K::Text;
    return K::Other; // BYTE, CURRENCY, BLOB ...: no typed getter answers
}

// An expression can only come out as Long, Double, Text or Other, so GetShort, GetChar and GetBool
// do not answer for one.
CDBPack::ColumnKind kindOfValue(sqlite3_stmt* stmt, int index)
{
    switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_INTEGER:
        return CDBPack::ColumnKind::Long;
    case SQLITE_FLOAT:
        return CDBPack::ColumnKind::Double;
    case SQLITE_TEXT:
        return CDBPack::ColumnKind::Text;
    default:
        return CDBPack::ColumnKind::Other;
    }
}

QString columnText(sqlite3_stmt* stmt, int index)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
    if (!text)
        return QString();
    // Asked for after sqlite3_column_text, which may convert the value and so change its length.
    const int bytes = sqlite3_column_bytes(stmt, index);
    // fromUtf8 drops a leading U+FEFF; stored text comes back as it was written.
    if (bytes >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return decoder(QByteArrayView(text, bytes));
    }
    return QString::fromUtf8(text, bytes);
}
} // namespace

CDBPack::~CDBPack()
{
    Close();
}

bool CDBPack::Open(const QString& textTemplate, std::initializer_list<SqlArg> args, SqlErrors errors)
{
    return Open(SqlStatement(textTemplate, args), errors);
}

bool CDBPack::Open(const SqlStatement& statement, SqlErrors errors)
{
    Close();
    // Kept for step, so that an error met while moving is reported or kept quiet as the caller
    // chose here.
    m_errors = errors;
    sqlite3* db = GetDatabaseHandle();
    QString error;
    m_stmt = PrepareSqlStatement(db, statement, &error);
    if (!m_stmt) {
        ReportDatabaseError(error, errors);
        return false;
    }
    const int count = sqlite3_column_count(m_stmt);
    m_columns.reserve(count);
    for (int i = 0; i < count; ++i)
        m_columns.append({QString::fromUtf8(sqlite3_column_name(m_stmt, i)),
                          kindOfDeclaredType(sqlite3_column_decltype(m_stmt, i))});
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        m_bEOF = 0;
        return true;
    }
    // Read before Close, as the text describes the connection's latest failure; for a damaged page
    // the call also marks the file for a full check.
    if (rc != SQLITE_DONE)
        error = SqliteErrorText(db);
    // Reached without a row, after success or failure; with the statement gone, MoveFirst does
    // nothing after an empty result.
    Close();
    if (rc != SQLITE_DONE) {
        ReportDatabaseError(error, errors);
        return false;
    }
    return true;
}

// Needs an open statement, which both callers check.
void CDBPack::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        m_bEOF = 0;
    } else if (rc == SQLITE_DONE) {
        m_bEOF = 1; // kept, so that MoveFirst can walk the rows again
    } else {
        // The loop ends here too; the caller must not take what it read for all the rows.
        const QString error = SqliteErrorText(sqlite3_db_handle(m_stmt));
        // Closing first puts the recordset at its end before the message is shown; the error text
        // had to be taken earlier, through the statement's own connection.
        Close();
        ReportDatabaseError(error, m_errors);
    }
}

void CDBPack::MoveNext()
{
    // Without the m_bEOF test, a step past the end would make SQLite start the query over, and a
    // loop could read the rows twice.
    if (m_stmt && !m_bEOF)
        step();
}

void CDBPack::MoveFirst()
{
    if (!m_stmt)
        return;
    // A reset keeps the bound values, so the same query runs again and may see rows changed since.
    sqlite3_reset(m_stmt);
    step();
}

void CDBPack::Close()
{
    if (m_stmt) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
    m_columns.clear();
    // The remembered indexes point into m_columns and mean nothing for the next query's columns.
    m_lookups.clear();
    m_bEOF = 1;
}

int CDBPack::lookup(QAnyStringView column) const
{
    const qsizetype bytes = column.size_bytes();
    const int encoding = column.visit([](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QStringView>)
            return 2;
        else if constexpr (std::is_same_v<View, QLatin1String>)
            return 1;
        else
            return 0;
    });
    // An equal address is not enough, as a buffer may since hold another name, so the saved bytes
    // are compared too. Equal size and encoding, tested first, guarantee that both sides have that
    // many bytes.
    for (const Lookup& l : m_lookups) {
        if (l.data == column.data() && l.size == column.size() && l.encoding == encoding
            && std::memcmp(l.bytes.constData(), column.data(), static_cast<size_t>(bytes)) == 0)
            return l.index;
    }
    int index = -1;
    // When two columns share a name, the first one answers.
    for (int i = 0; i < m_columns.size(); ++i) {
        if (QAnyStringView::compare(m_columns[i].name, column, Qt::CaseInsensitive) == 0) {
            index = i;
            break;
        }
    }
    // Misses are remembered as well, as -1. The limit stops names built at ever new addresses from
    // growing the list; beyond it they are simply searched for each time.
    if (m_lookups.size() < 64)
        m_lookups.append({column.data(), column.size(), encoding,
                          QByteArray(static_cast<const char*>(column.data()), bytes), index});
    return index;
}

// Sets *kind only when it returns an index, so callers must test the index before reading the
// kind. An expression's kind may differ from row to row.
int CDBPack::find(QAnyStringView column, ColumnKind* kind) const
{
    if (!m_stmt || m_bEOF)
        return -1;
    const int index = lookup(column);
    if (index < 0 || sqlite3_column_type(m_stmt, index) == SQLITE_NULL)
        return -1;
    *kind = m_columns[index].kind == ColumnKind::Expression ? kindOfValue(m_stmt, index) : m_columns[index].kind;
    return index;
}

QVariant CDBPack::GetFieldValue(QAnyStringView column) const
{
    ColumnKind kind;
    const int i = find(column, &kind);
    if (i < 0)
        return {};
    // Goes by the stored value, not the declared kind, so columns that no typed getter serves can
    // be read here. NULL was turned away by find, which leaves only blobs for the default case.
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(m_stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, i));
    case SQLITE_TEXT:
        return QVariant(columnText(m_stmt, i));
    default:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_stmt, i)),
                                   sqlite3_column_bytes(m_stmt, i)));
    }
}

// Also true when no row is current or the column does not exist.
bool CDBPack::IsNull(QAnyStringView column) const
{
    ColumnKind kind;
    return find(column, &kind) < 0;
}

// Kinds are not converted into each other: an expression holding the integer 3 reads 0.0 here and
// 3 through GetLong.
double CDBPack::GetDouble(QAnyStringView column) const
{
    ColumnKind kind;
    const int i = find(column, &kind);
    return i >= 0 && kind == ColumnKind::Double ? sqlite3_column_double(m_stmt, i) : 0.0;
}

long CDBPack::GetLong(QAnyStringView column) const
{
    ColumnKind kind;
    const int i = find(column, &kind);
    return i >= 0 && kind == ColumnKind::Long ? static_cast<long>(sqlite3_column_int64(m_stmt, i)) : 0;
}

short CDBPack::GetShort(QAnyStringView column) const
{
    ColumnKind kind;
    const int i = find(column, &kind);
    return i >= 0 && kind == ColumnKind::Short ? static_cast<short>(sqlite3_column_int(m_stmt, i)) : 0;
}

char CDBPack::GetChar(QAnyStringView column) const
{
    ColumnKind kind;
    const int i = find(column, &kind);
    if (i < 0 || (kind != ColumnKind::Short && kind != ColumnKind::Char))
        return 0;
    // Only the low byte is kept: a stored 321 (256 + 65) comes back as 65.
    return static_cast<char>(sqlite3_column_int(m_stmt, i) & 0xFF);
}

CDateTime CDBPack::GetDate(QAnyStringView column) const
{
    ColumnKind kind;
    const int i = find(column, &kind);
    // An expression such as MAX(Input_Time) holds the date's stored text.
    if (i < 0 || (kind != ColumnKind::Date && !(kind == ColumnKind::Text && m_columns[i].kind == ColumnKind::Expression)))
        return CDateTime();
    const CDateTime value = CDateTime::FromIsoText(columnText(m_stmt, i));
    // Text that does not parse gives the same zero date as NULL; IsNull tells the two apart.
    return value.IsValid() ? value : CDateTime();
}

bool CDBPack::GetBool(QAnyStringView column) const
{
    ColumnKind kind;
    const int i = find(column, &kind);
    // Any non-zero number counts as true, -1 as well as 1.
    return i >= 0 && kind == ColumnKind::Bool && sqlite3_column_int64(m_stmt, i) != 0;
}

// A number is not turned into digits: an INTEGER column reads as an empty text here.
QString CDBPack::GetString(QAnyStringView column) const
{
    ColumnKind kind;
    const int i = find(column, &kind);
    return i >= 0 && kind == ColumnKind::Text ? columnText(m_stmt, i) : QString();
}
