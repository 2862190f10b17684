/*
 * Completes stored data in two steps, categories first and then event prompts, and stops at the
 * first statement that fails. Neither step opens a transaction, so changes made before a failure
 * stay unless the caller rolls them back; the upgrade and the sample's date shift both call from
 * inside one. A second run adds no category twice and works the prompts out anew from the time
 * given.
 */
#include "CUpdateDB.h"

#include "foundation/db/DBPack.h"
#include "foundation/calendar/EventRecurrence.h"
#include "foundation/db/SqlTexts.h"

namespace {
const QString kMemoClassTable = QStringLiteral("NoteBook_Class");

struct EventPrompt
{
    long eventNo;
    CDateTime remind;
    CDateTime occurrence;
};
} // namespace

const QStringList& CUpdateDB::DefaultMemoCategories()
{
    static const QStringList names{QStringLiteral("生活"),     QStringLiteral("理财"),         QStringLiteral("工作"),
                                   QStringLiteral("学习"),     QStringLiteral("休闲娱乐"),     QStringLiteral("宝宝成长记录"),
                                   QStringLiteral("宝宝童言趣语")};
    return names;
}

bool CUpdateDB::UpgradeTo50(const CDateTime& now)
{
    // The older releases' autostart entry lived in the Windows registry; there is none here.
    return AddDefaultMemoCategories() && RecomputeEventPrompts(now);
}

bool CUpdateDB::AddDefaultMemoCategories()
{
    const QStringList tables{kMemoClassTable};
    for (const QString& name : DefaultMemoCategories()) {
        CDBPack rs;
        if (!rs.Open(LoadSqlText(981), {SqlArg::Identifier(kMemoClassTable, tables), SqlArg::Text(name)}))
            return false;
        if (rs.IsEOF()
            && !ExecuteSql(LoadSqlText(857), {SqlArg::Identifier(kMemoClassTable, tables), SqlArg::Text(name)}))
            return false;
    }
    return true;
}

bool CUpdateDB::RecomputeEventPrompts(const CDateTime& now)
{
    // The events are read to the end and the inner block closes the row set before the first
    // update, so no event is changed under an open cursor.
    QList<EventPrompt> prompts;
    {
        CDBPack rs;
        if (!rs.Open(LoadSqlText(307)))
            return false;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            EventRule rule;
            rule.yYear = rs.GetShort("YYear");
            rule.mMonth = rs.GetShort("MMonth");
            rule.dDay = rs.GetShort("DDay");
            rule.week = rs.GetShort("Week");
            rule.aheadOf = rs.GetLong("AheadOf");
            rule.haveTime = rs.GetBool("HaveTime");
            rule.promptTime = rs.GetDate("PromptTime");
            rule.isSolar = rs.GetBool("IsSolar");
            EventPrompt prompt{rs.GetLong("Event_No"), {}, {}};
            // The call fills both moments of the prompt. On false the event is left out of the
            // list, so its empty moments never reach the table.
            if (GetNextEventOccurrence(now, rule, prompt.remind, prompt.occurrence))
                prompts.append(prompt);
        }
    }
    for (const EventPrompt& prompt : prompts) {
        if (!ExecuteSql(LoadSqlText(902), {SqlArg::DateTime(prompt.remind), SqlArg::DateTime(prompt.occurrence),
                                           SqlArg::Int(prompt.eventNo)}))
            return false;
    }
    return true;
}
