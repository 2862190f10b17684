/*
 * Moves memos between the notebook table, MemoRecord and the list's cells. Query builds the
 * statement that Load and IsGone run, and the memo search starts from it too. Save tells a new
 * memo from a stored one by its key and does not call Refusal, so that check is up to the caller.
 */
#include "MemoStore.h"

#include "pim/CClassTable.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"
#include "foundation/db/TextLimits.h"

SqlStatement MemoStore::Query(int noteBookNo, int classId, const QString& shareFilter)
{
    SqlStatement query(LoadSqlText(850));
    if (noteBookNo > 0)
        query.append(QStringLiteral(" AND NoteBook_No=%d"), {SqlArg::Int(noteBookNo)});
    if (classId > 0)
        query.append(QStringLiteral(" AND A.ClassID=%d"), {SqlArg::Int(classId)});
    return WithShareFilter(query, shareFilter);
}

SqlStatement MemoStore::WithShareFilter(SqlStatement statement, const QString& shareFilter)
{
    // The filter is a piece of SQL, not a value, hence Raw. Its own parentheses matter: without
    // them an OR inside it would escape the conditions joined before it.
    if (!shareFilter.isEmpty())
        statement.append(QStringLiteral(" AND %s"), {SqlArg::Raw(shareFilter)});
    return statement;
}

MemoRecord MemoStore::Read(const CDBPack& rs)
{
    MemoRecord r;
    r.noteBookNo = int(rs.GetLong("NoteBook_No"));
    r.caption = rs.GetString("Caption");
    r.content = rs.GetString("Content");
    r.date = rs.IsNull("NB_Date") ? CDateTime::Invalid() : rs.GetDate("NB_Date");
    r.important = rs.GetShort("Important");
    r.classId = int(rs.GetLong("ClassID"));
    r.className = rs.GetString("Class");
    r.personNo = int(rs.GetLong("Person_No"));
    r.remindDate = rs.IsNull("RemindDate") ? CDateTime::Invalid() : rs.GetDate("RemindDate");
    return r;
}

bool MemoStore::Load(int noteBookNo, const QString& shareFilter, MemoRecord* out)
{
    CDBPack rs;
    // Without this check a key of 0 would drop the key condition and load some other memo.
    if (noteBookNo <= 0 || !rs.Open(Query(noteBookNo, 0, shareFilter)) || rs.IsEOF())
        return false;
    *out = Read(rs);
    return true;
}

bool MemoStore::IsGone(int noteBookNo)
{
    CDBPack rs;
    // Asked without the share filter, so a memo that is merely hidden from the user does not count
    // as gone. A failed query gives false as well.
    return rs.Open(Query(noteBookNo, 0, QString())) && rs.IsEOF();
}

int MemoStore::Refusal(const MemoRecord& record)
{
    if (record.caption.isEmpty())
        return 215;
    if (record.content.isEmpty())
        return 211;
    return 0;
}

bool MemoStore::Save(MemoRecord* r)
{
    // Only the title is measured; the content has no length limit here.
    if (!TextsFit({{r->caption, CaptionMax, QStringLiteral("标题")}}))
        return false;
    // The update does not bind personNo: the author is written by the insert alone.
    if (r->noteBookNo > 0) {
        // A memo deleted meanwhile changes no row: no success is told for it.
        return ExecuteSql(LoadSqlText(862), {SqlArg::Text(r->caption), SqlArg::Text(r->content), SqlArg::Int(r->important),
                                             SqlArg::Int(r->classId), SqlArg::Date(r->date), SqlArg::Date(r->remindDate),
                                             SqlArg::Int(r->noteBookNo)})
               && ChangedRowCount() == 1;
    }
    // The insert and the read-back of its key belong together.
    SqlTransaction transaction;
    if (!transaction.IsActive()
        || !ExecuteSql(LoadSqlText(837), {SqlArg::Text(r->caption), SqlArg::Text(r->content), SqlArg::Int(r->important),
                                          SqlArg::Int(r->classId), SqlArg::Int(r->personNo), SqlArg::Date(r->date),
                                          SqlArg::Date(r->remindDate)}))
        return false;
    CDBPack rs;
    if (!rs.Open(LoadSqlText(848)) || rs.IsEOF())
        return false;
    const int key = int(rs.GetLong("NoteBook_No"));
    // Closed before the commit rather than at the end of the scope, which comes after it.
    rs.Close();
    if (!transaction.Commit())
        return false;
    // The record gets its key only once the insert is committed, so a failed save still counts as
    // new.
    r->noteBookNo = key;
    return true;
}

bool MemoStore::Delete(int noteBookNo)
{
    return ExecuteSql(LoadSqlText(847), {SqlArg::Int(noteBookNo)});
}

bool MemoStore::DeleteCategory(int classId)
{
    // The table name cannot be a bound value, so it goes in as an identifier together with the
    // list of category tables.
    return ExecuteSql(LoadSqlText(856), {SqlArg::Identifier(QString::fromLatin1(ClassTable), CClassTable::TableNames()),
                                         SqlArg::Int(classId)});
}

QStringList MemoStore::ImportanceNames()
{
    // The position in this list is the stored value, so the order must not change: 2 is 非常重要.
    return {QStringLiteral("一般"), QStringLiteral("重要"), QStringLiteral("非常重要")};
}

QString MemoStore::ImportanceName(int important)
{
    const QStringList names = ImportanceNames();
    return important >= 0 && important < names.size() ? names.at(important) : QString();
}

QStringList MemoStore::Cells(const MemoRecord& r)
{
    // In the order of the Column enum.
    return {r.caption, r.className, r.date.IsValid() ? r.date.Format(QStringLiteral("%Y-%m-%d")) : QString(),
            ImportanceName(r.important), r.content};
}
