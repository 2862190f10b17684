#pragma once
// One row of the grid list, in display order.
#include "foundation/ColorRef.h"

#include <QList>
#include <QString>
#include <QVariant>

inline constexpr COLORREF ListDefaultColor = 0xFFFFFFFF; // "use the list background"

struct ListRow
{
    bool checked = false;
    bool checkable = false;
    COLORREF back = 0xFFFFFF; // ListDefaultColor: the list background
    QVariant key;             // the record key: a QString or an int; invalid until set
    QList<QString> cells;     // one text per column
    int level = 0;            // < 1 plain row; 1 tree root; deeper levels are children
    int image = -1;           // stored only
    bool expanded = true;     // a collapsed row of level >= 1 hides the deeper rows below it

    // The key as text: an int key reads as its decimal digits.
    QString keyText() const { return key.isValid() ? key.toString() : QString(); }
};
