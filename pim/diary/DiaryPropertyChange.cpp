/*
 * Carries out a change of a diary page's day, category or weather. Apply looks for the user's page
 * already at the wanted day and category, lets Decide choose the action from it, and then inserts,
 * updates or merges through DiaryStore. The result tells the caller which page, text and weather
 * to go on with.
 */
#include "DiaryPropertyChange.h"

#include "pim/DiaryStore.h"

#include "foundation/db/SqlTransaction.h"

DiaryPropertyChange::Action DiaryPropertyChange::Decide(int logNo, int targetLogNo, int operation)
{
    // This test comes first because an unsaved page also has -1: with no target, two equal keys of
    // -1 would otherwise pass for the same page.
    if (targetLogNo < 0)
        return Action::Move;
    if (targetLogNo == logNo)
        return Action::WeatherOnly;
    return operation == Replace ? Action::Replace : Action::Append;
}

QString DiaryPropertyChange::Separator()
{
    return QStringLiteral("\r\n\r\n") + QString(56, QLatin1Char('-'))
           + QStringLiteral("\r\n（以下的日记是由其他类别，通过更改属性功能转移到这里的）\r\n\r\n");
}

QString DiaryPropertyChange::MergedText(const QString& targetText, const QString& movedText, int operation)
{
    // Every operation other than Replace appends, with the target's text first.
    return operation == Replace ? movedText : targetText + Separator() + movedText;
}

DiaryPropertyChange::Result DiaryPropertyChange::Apply(int personNo, int logNo, const QString& text,
                                                       const CDateTime& date, int classId, int weatherId,
                                                       int operation, bool writeText)
{
    Result result;
    const std::optional<DiaryPage> target = DiaryStore::FindOwn(personNo, date, classId);
    result.action = Decide(logNo, target ? target->logNo : -1, operation);
    result.text = text;
    result.weatherId = weatherId;
    result.logNo = logNo;
    switch (result.action) {
    case Action::WeatherOnly:
    case Action::Move: {
        // An unsaved page arrives here only as a Move, since WeatherOnly needs a target with the
        // same key.
        if (logNo < 0) {
            DiaryPage page{-1, date, classId, weatherId, personNo, text};
            result.logNo = DiaryStore::Insert(page);
            result.ok = result.logNo >= 0;
            break;
        }
        // The page keeps its key; typed text goes with the change, all or nothing.
        SqlTransaction transaction;
        // The chain stops at the first step that fails, so Commit is reached only after all of
        // them succeeded.
        result.ok = transaction.IsActive()
                    && (result.action == Action::WeatherOnly ? DiaryStore::SetWeather(logNo, weatherId)
                                                             : DiaryStore::Move(logNo, date, classId, weatherId))
                    && (!writeText || DiaryStore::WriteText(logNo, text)) && transaction.Commit();
        break;
    }
    case Action::Append:
    case Action::Replace: {
        const bool replace = result.action == Action::Replace;
        // Decide returns these two actions only for a key of 0 or more, so target holds a page
        // here.
        result.text = MergedText(target->text, text, replace ? Replace : Append);
        result.weatherId = replace ? weatherId : target->weatherId;
        // Append passes -1 as the weather and reports the target's own. If page 12 is merged into
        // page 30, the result names 30.
        result.ok = DiaryStore::Merge(target->logNo, result.text, replace ? weatherId : -1, logNo);
        if (result.ok) {
            result.logNo = target->logNo;
        } else {
            // After a failed merge the caller gets back its own text and weather, and logNo still
            // names the page it had.
            result.text = text;
            result.weatherId = weatherId;
        }
        break;
    }
    }
    return result;
}
