#pragma once
// One row of the grid list, in display order. Its texts live in the model's cell table.
#include "foundation/ColorRef.h"

#include <QString>
#include <QVariant>

inline constexpr COLORREF ListDefaultColor = 0xFFFFFFFF; // "use the list background"

struct ListRow
{
    bool checked = false;
    bool checkable = false;
    COLORREF back = 0xFFFFFF; // ListDefaultColor: the list background
    QVariant key;             // the record key: a QString or an int; invalid until set
    int level = 0;            // < 1 plain row; 1 tree root; deeper levels are children
    int image = -1;           // stored only
    bool expanded = true;     // a collapsed row of level >= 1 hides the deeper rows below it

    // The key as text: an int key reads as its decimal digits.
    QString keyText() const { return key.isValid() ? key.toString() : QString(); }
};

// One column of a row-major cell table: row i's text is first[i * stride]; rows beyond count
// (or a table without the column) read as empty.
struct ListColumnTexts
{
    const QString* first = nullptr;
    qsizetype stride = 0;
    qsizetype count = 0;

    const QString& at(qsizetype row) const
    {
        static const QString empty;
        return first && row >= 0 && row < count ? first[row * stride] : empty;
    }
};
