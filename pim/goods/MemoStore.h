#pragma once
// Reading and writing memos, and the cells of their list row.
#include "pim/MemoRecord.h"

#include "foundation/db/SqlStatement.h"

#include <QStringList>

class CDBPack;

class MemoStore
{
public:
    static constexpr int CaptionMax = 100;
    static constexpr const char* ClassTable = "NoteBook_Class";
    enum Column { CaptionCol, ClassCol, DateCol, ImportanceCol, ContentCol, ColumnCount };

    // The memos with their category's name: one memo (noteBookNo > 0), one category
    // (classId > 0), then the share filter ("(Person_No=1 OR ...)", empty: none).
    static SqlStatement Query(int noteBookNo, int classId, const QString& shareFilter);
    // A search's statement completed with the share filter.
    static SqlStatement WithShareFilter(SqlStatement statement, const QString& shareFilter);
    static MemoRecord Read(const CDBPack& rs);
    static bool Load(int noteBookNo, const QString& shareFilter, MemoRecord* out);
    // True only when the book answered and holds no such memo (another copy deleted it).
    static bool IsGone(int noteBookNo);
    // The message that refuses the memo (215 no title, 211 no text); 0 when it may be stored.
    static int Refusal(const MemoRecord& record);
    // A new memo (noteBookNo 0) is written with its author and gets its key; an existing one
    // is changed. False when the database failed.
    static bool Save(MemoRecord* record);
    static bool Delete(int noteBookNo);
    // Its memos keep their ClassID and show an empty category.
    static bool DeleteCategory(int classId);

    // "一般", "重要", "非常重要"; empty for another value.
    static QString ImportanceName(int important);
    static QStringList ImportanceNames();
    static QStringList Cells(const MemoRecord& record);
};
