/*
 * Reads and writes diary pages, turning the text round on the way in and out so that callers
 * handle readable text. Reading goes through FromRow, which ReadFirst and FindOwn share; writing
 * goes through stored(). The single-page updates check the number of changed rows right after
 * their statement, and Merge builds on them inside one transaction.
 */
#include "DiaryStore.h"

#include "pim/DiaryNavigator.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"
#include "foundation/text/TextReversal.h"

namespace {
// Takes its text by value, so the reversal works on a copy and the caller's page stays readable.
QString stored(QString text)
{
    ReverseQuoteString(text);
    return text;
}
} // namespace

// A statement that fails to open and one without rows both give nullopt; the caller can't tell
// them apart.
std::optional<DiaryPage> DiaryStore::ReadFirst(const SqlStatement& statement)
{
    CDBPack rs;
    if (!rs.Open(statement) || rs.IsEOF())
        return std::nullopt;
    return FromRow(rs);
}

DiaryPage DiaryStore::FromRow(const CDBPack& rs)
{
    DiaryPage page;
    page.logNo = int(rs.GetLong("Log_No"));
    page.date = rs.GetDate("Log_Date");
    page.classId = int(rs.GetLong("ClassID"));
    page.weatherId = int(rs.GetLong("WeatherID"));
    page.personNo = int(rs.GetLong("Person_No"));
    page.text = rs.GetString("Log_Text");
    ReverseString(page.text);
    return page;
}

std::optional<DiaryPage> DiaryStore::FindOwn(int personNo, const CDateTime& date, int classId)
{
    return ReadFirst(DiaryNavigator::Build(DiaryNavigator::DayAndCategory, DiaryNavigator::OwnPages(personNo), date,
                                           classId));
}

// LastInsertRowId has to be read straight after the insert, before another insert replaces it.
int DiaryStore::Insert(const DiaryPage& page)
{
    if (!ExecuteSql(LoadSqlText(711), {SqlArg::Date(page.date.DatePart()), SqlArg::Int(page.classId),
                                       SqlArg::Int(page.weatherId), SqlArg::Int(page.personNo),
                                       SqlArg::Text(stored(page.text))}))
        return -1;
    return int(LastInsertRowId());
}

bool DiaryStore::WriteText(int logNo, const QString& text)
{
    // A page deleted meanwhile changes no row: no success is told for it.
    return ExecuteSql(LoadSqlText(338), {SqlArg::Text(stored(text)), SqlArg::Int(logNo)}) && ChangedRowCount() == 1;
}

bool DiaryStore::SetWeather(int logNo, int weatherId)
{
    return ExecuteSql(LoadSqlText(712), {SqlArg::Int(weatherId), SqlArg::Int(logNo)}) && ChangedRowCount() == 1;
}

bool DiaryStore::Move(int logNo, const CDateTime& date, int classId, int weatherId)
{
    return ExecuteSql(LoadSqlText(728),
                      {SqlArg::Date(date.DatePart()), SqlArg::Int(classId), SqlArg::Int(weatherId), SqlArg::Int(logNo)})
           && ChangedRowCount() == 1;
}

// Unlike the updates above, this doesn't look at the row count: deleting a page that is already
// gone is a success.
bool DiaryStore::Delete(int logNo)
{
    return ExecuteSql(LoadSqlText(437), {SqlArg::Int(logNo)});
}

// The target is written first, so a target deleted meanwhile makes WriteText fail and the moved
// page is not deleted. Each early return leaves before Commit. A moved page that is already gone
// does not stop the merge, since Delete accepts that.
bool DiaryStore::Merge(int targetLogNo, const QString& targetText, int weatherId, int movedLogNo)
{
    SqlTransaction transaction;
    if (!transaction.IsActive() || !WriteText(targetLogNo, targetText))
        return false;
    if (weatherId >= 0 && !SetWeather(targetLogNo, weatherId))
        return false;
    if (movedLogNo >= 0 && !Delete(movedLogNo))
        return false;
    return transaction.Commit();
}

QString DiaryStore::WeatherName(int weatherId)
{
    CDBPack rs;
    rs.Open(LoadSqlText(709), {SqlArg::Int(weatherId)});
    return rs.IsEOF() ? QString() : rs.GetString("Weather");
}
