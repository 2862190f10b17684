#pragma once
// The memo search: the conditions the user ticked, as a statement (without the share
// filter, which the list adds) and a description joined by "，".
#include "foundation/db/SqlStatement.h"

struct MemoSearchCriteria
{
    bool byCaption = true;
    QString caption;
    bool byClass = false;
    int classId = 0;
    QString className;
    bool byImportance = false;
    int important = 0;
    bool byContent = false;
    QString content;
};

struct MemoSearch
{
    SqlStatement statement;
    QString description;

    // A ticked title or content condition with an empty text adds nothing.
    static MemoSearch Build(const MemoSearchCriteria& criteria);
};
