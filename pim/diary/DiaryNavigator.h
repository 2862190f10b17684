#pragma once
// The statements that find one diary page: the first, previous, next or last page in the
// order of day, category key and key, the page of a key, and the page of a day and category.
#include "foundation/calendar/DateTime.h"
#include "foundation/db/SqlStatement.h"

class DiaryNavigator
{
public:
    enum How { Last = -1, Next = -2, Previous = -3, First = -4, DayAndCategory = -5, ByKey = -6 };

    // The visibility condition of one user's own pages.
    static QString OwnPages(int personNo);
    // visibility: a condition the program built (the share filter or OwnPages); empty: every page.
    // date and classId are those of the open page (Previous, Next) or the wanted ones
    // (DayAndCategory); key serves ByKey.
    static SqlStatement Build(int how, const QString& visibility, const CDateTime& date, int classId, int key = -1);
};
