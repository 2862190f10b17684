#pragma once
// The diary pages in the database: reading a page, writing a new one or its text, moving it,
// deleting it, and merging one page into another. Texts are stored reversed; the pages
// handed in and out here hold them as the user reads them.
#include "pim/DiaryPage.h"

#include "foundation/db/SqlStatement.h"

#include <optional>

class CDBPack;

class DiaryStore
{
public:
    // The current row of a statement of the diary rows.
    static DiaryPage FromRow(const CDBPack& rs);
    // The first row of a statement of the diary rows (statement 315 or 537); none without rows.
    static std::optional<DiaryPage> ReadFirst(const SqlStatement& statement);
    // The user's own page of that day and category, the oldest when there are several.
    static std::optional<DiaryPage> FindOwn(int personNo, const CDateTime& date, int classId);

    // The new page's key; -1 when it was not written.
    static int Insert(const DiaryPage& page);
    // These three are false also when the page is gone (no row changed).
    static bool WriteText(int logNo, const QString& text);
    static bool SetWeather(int logNo, int weatherId);
    // Another day, category and weather; the key stays.
    static bool Move(int logNo, const CDateTime& date, int classId, int weatherId);
    static bool Delete(int logNo);
    // In one transaction: the target's new text (and weather, when weatherId >= 0) first, then
    // the moved page deleted (movedLogNo < 0: nothing to delete). All or nothing.
    static bool Merge(int targetLogNo, const QString& targetText, int weatherId, int movedLogNo);

    // The weather's name; empty when there is none.
    static QString WeatherName(int weatherId);
};
