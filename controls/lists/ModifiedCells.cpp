/*
 * Keeps one process-wide list of marked cells, keyed by list pointer, row and column, which
 * marking, finding and clearing share; marking looks a cell up first, so none is recorded twice.
 */
#include "ModifiedCells.h"

#include <forward_list>

namespace {

std::forward_list<ModifiedCell>& registry()
{
    // Linked nodes keep their addresses, so returned pointers survive later insertions.
    static std::forward_list<ModifiedCell> cells;
    return cells;
}

} // namespace

ModifiedCell* FindModifiedCell(const CListWnd* list, int row, int column)
{
    for (ModifiedCell& cell : registry())
        if (cell.list == list && cell.row == row && cell.column == column)
            return &cell;
    return nullptr;
}

ModifiedCell* MarkCellModified(const CListWnd* list, int row, int column)
{
    if (ModifiedCell* existing = FindModifiedCell(list, row, column))
        return existing;
    registry().push_front({list, row, column});
    return &registry().front();
}

void ClearModifiedCells(const CListWnd* list)
{
    registry().remove_if([list](const ModifiedCell& cell) { return cell.list == list; });
}
