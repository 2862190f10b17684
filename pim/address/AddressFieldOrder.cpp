/*
 * Moves and removes shown fields while keeping the list, the display orders and the column widths
 * in step. A row is a display order, not a list index, because hidden fields sit in the same list;
 * IndexOfRow turns one into the other. The moves count on the shown orders running from 0 without
 * a gap, which RemoveField restores by renumbering.
 */
#include "AddressFieldOrder.h"

#include <algorithm>

namespace AddressFieldOrder {
namespace {
void renumber(AddressFieldList& fields)
{
    int order = 0;
    for (AddressField& f : fields) {
        if (f.IsShown())
            f.DisplayOrder = order++;
    }
}

int shownCount(const AddressFieldList& fields)
{
    return int(std::count_if(fields.cbegin(), fields.cend(), [](const AddressField& f) { return f.IsShown(); }));
}

void swapWidths(QList<int>& widths, int a, int b)
{
    if (a < widths.size() && b < widths.size())
        widths.swapItemsAt(a, b);
}

// The fields at shown places row and row + 1 change places; the orders stay with the places.
void swapWithNext(AddressFieldList& fields, QList<int>& widths, int row)
{
    // Both places must hold a field, since an index of -1 would be used as it is; the callers'
    // checks against the last shown place see to that.
    const int a = IndexOfRow(fields, row);
    const int b = IndexOfRow(fields, row + 1);
    fields.swapItemsAt(a, b);
    std::swap(fields[a].DisplayOrder, fields[b].DisplayOrder);
    swapWidths(widths, row, row + 1);
}
} // namespace

int IndexOfRow(const AddressFieldList& fields, int row)
{
    if (row < 0)
        return -1;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields[i].DisplayOrder == row)
            return int(i);
    }
    return -1;
}

void RemoveField(AddressFieldList& fields, QList<int>& widths, int row)
{
    const int index = IndexOfRow(fields, row);
    if (index < 0)
        return;
    // Copied before the removal, after which the field can no longer be asked for it.
    const QString companion = fields[index].ColType == AddressField::DateType ? fields[index].AttachColName : QString();
    fields.removeAt(index);
    if (!companion.isEmpty()) {
        fields.removeIf([&](const AddressField& f) { return !f.IsShown() && f.ColName == companion; });
    }
    renumber(fields);
    if (row < widths.size())
        widths.removeAt(row);
}

QList<int> MoveDown(AddressFieldList& fields, QList<int>& widths, QList<int> rows, bool* stopped)
{
    // Taken from the last row, neighbours keep apart: of rows 1 and 2, row 2 goes to 3, then 1 to
    // 2. In rising order the field from row 1 would be moved twice.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const int last = shownCount(fields) - 1;
    QList<int> moved;
    if (stopped)
        *stopped = false;
    for (int row : rows) {
        if (row < 0)
            continue;
        if (row >= last) {
            if (stopped)
                *stopped = true;
            break;
        }
        swapWithNext(fields, widths, row);
        moved.append(row + 1);
    }
    return moved;
}

QList<int> MoveUp(AddressFieldList& fields, QList<int>& widths, QList<int> rows, bool* stopped)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const int last = shownCount(fields) - 1;
    QList<int> moved;
    if (stopped)
        *stopped = false;
    for (int row : rows) {
        if (row > last)
            continue;
        // Row 0 sorts before the other valid rows, so when it is among them nothing moves at all.
        if (row <= 0) {
            if (stopped)
                *stopped = true;
            break;
        }
        swapWithNext(fields, widths, row - 1);
        moved.append(row - 1);
    }
    return moved;
}
} // namespace AddressFieldOrder
