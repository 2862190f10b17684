#include "DiaryNavigator.h"

#include "foundation/db/SqlTexts.h"

QString DiaryNavigator::OwnPages(int personNo)
{
    return QStringLiteral("Person_No=%1").arg(personNo);
}

SqlStatement DiaryNavigator::Build(int how, const QString& visibility, const CDateTime& date, int classId, int key)
{
    SqlStatement statement(LoadSqlText(315));
    // The condition is compared as a whole so that the planner walks the page order's index
    // (a step then reads a few entries of it) instead of sorting the users' pages.
    statement.append(QStringLiteral(" WHERE (%s) = 1"),
                     {SqlArg::Raw(visibility.isEmpty() ? QStringLiteral("1=1") : visibility)});
    const CDateTime day = date.DatePart();
    // One row is all a step needs; the order makes it the nearest page.
    switch (how) {
    case First:
        statement.append(QStringLiteral(" ORDER BY Log_Date,ClassID,Log_No LIMIT 1"));
        break;
    case Previous:
        statement.append(QStringLiteral(" AND ((Log_Date < %s) OR (Log_Date = %s AND ClassID<%d))"
                                        " ORDER BY Log_Date DESC,ClassID DESC,Log_No DESC LIMIT 1"),
                         {SqlArg::Date(day), SqlArg::Date(day), SqlArg::Int(classId)});
        break;
    case Next:
        statement.append(QStringLiteral(" AND ((Log_Date > %s) OR (Log_Date = %s AND ClassID>%d))"
                                        " ORDER BY Log_Date,ClassID,Log_No LIMIT 1"),
                         {SqlArg::Date(day), SqlArg::Date(day), SqlArg::Int(classId)});
        break;
    case Last:
        statement.append(QStringLiteral(" ORDER BY Log_Date DESC,ClassID DESC,Log_No DESC LIMIT 1"));
        break;
    case ByKey:
        statement.append(QStringLiteral(" AND Log_No = %d"), {SqlArg::Int(key)});
        break;
    case DayAndCategory:
        statement.append(QStringLiteral(" AND Log_Date = %s AND ClassID = %d ORDER BY Log_No"),
                         {SqlArg::Date(day), SqlArg::Int(classId)});
        break;
    default:
        statement.append(QStringLiteral(" AND 0"));
        break;
    }
    return statement;
}
