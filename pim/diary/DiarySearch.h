#pragma once
// The diary search: the statement of the rows that meet the date, category and author
// conditions, the text condition tested on each row, and the description of the conditions in
// the user's words. The text condition is a plain, case-sensitive substring test on the
// stored (reversed) text.
#include "pim/ClassEntry.h"

#include "foundation/calendar/DateTime.h"
#include "foundation/db/SqlStatement.h"

#include <QList>

struct DiarySearchConditions
{
    bool byText = true;
    QString text;
    bool byDate = false;
    CDateTime date;
    bool byCategory = false;
    QString categoryName;
    bool byAuthor = false;
    int authorNo = 0;
    QString authorName;
};

class DiarySearch
{
public:
    // visibility: the share filter of the diary (empty: every page). categories: the panel's,
    // every one with the chosen name counts.
    static SqlStatement Build(const DiarySearchConditions& conditions, const QString& visibility,
                              const QList<ClassEntry>& categories);
    static QString Describe(const DiarySearchConditions& conditions);
    // Whether a page's stored text holds the searched text (empty: every page does).
    static bool Matches(const QString& storedText, const QString& searchText);
    // Whether a row of the statement passes the text condition.
    static bool HasMatch(const SqlStatement& statement, const QString& searchText);
};
