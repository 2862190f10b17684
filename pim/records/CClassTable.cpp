#include "CClassTable.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"
#include "foundation/text/WholeText.h"

const QStringList& CClassTable::TableNames()
{
    static const QStringList names{QStringLiteral("Person_Class"), QStringLiteral("Log_Class"),
                                   QStringLiteral("Goods_Class"), QStringLiteral("NoteBook_Class")};
    return names;
}

CClassTable::CClassTable(const QString& table, int maxLength) : m_strTable(table), m_nMaxLength(maxLength) {}

SqlArg CClassTable::tableArg() const
{
    // A name outside the list makes every statement invalid: nothing runs.
    return SqlArg::Identifier(m_strTable, TableNames());
}

bool CClassTable::IsAcceptableName(const QString& name) const
{
    return !name.isEmpty() && CharacterCount(name) <= m_nMaxLength && HasOnlyWholeCharacters(name);
}

QList<ClassEntry> CClassTable::Load() const
{
    QList<ClassEntry> entries;
    CDBPack rs;
    rs.Open(LoadSqlText(854), {tableArg()});
    for (; !rs.IsEOF(); rs.MoveNext())
        entries.append({int(rs.GetLong("ClassID")), rs.GetString("Class")});
    return entries;
}

int CClassTable::Add(const QString& name) const
{
    if (!IsAcceptableName(name))
        return -1;
    // The key is the one this insert made, not the newest row: another member may add a
    // category, even of the same name, at the same moment.
    SqlTransaction transaction;
    if (!transaction.IsActive() || !ExecuteSql(LoadSqlText(857), {tableArg(), SqlArg::Text(name)}))
        return -1;
    const int key = int(LastInsertRowId());
    return transaction.Commit() ? key : -1;
}

int CClassTable::GetLastClassID() const
{
    CDBPack rs;
    rs.Open(LoadSqlText(859), {tableArg()});
    return rs.IsEOF() ? -1 : int(rs.GetLong("ClassID"));
}

QString CClassTable::GetName(int classId) const
{
    CDBPack rs;
    rs.Open(LoadSqlText(860), {tableArg(), SqlArg::Int(classId)});
    return rs.IsEOF() ? QString() : rs.GetString("Class");
}

bool CClassTable::Rename(int classId, const QString& name) const
{
    // A category deleted meanwhile changes no row: no success is told for it.
    return ExecuteSql(LoadSqlText(858), {tableArg(), SqlArg::Text(name), SqlArg::Int(classId)}) && ChangedRowCount() == 1;
}
