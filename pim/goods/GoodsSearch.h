#pragma once
// The goods search: the items whose name contains a text, and the description of it.
#include "foundation/db/SqlStatement.h"

struct GoodsSearch
{
    SqlStatement statement;
    QString description;

    // An empty text gives an empty statement (the dialog refuses such a search first).
    static GoodsSearch ByName(const QString& text);
};
