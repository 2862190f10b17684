#pragma once
// A process-wide record of cells that an owner has marked as changed; the lists themselves never
// read it. The budget editor marks, finds and clears its cells here.
class CListWnd;

struct ModifiedCell
{
    const CListWnd* list;
    int row;
    int column;
};

// The existing record or a new one, newest first. The record stays valid until cleared.
ModifiedCell* MarkCellModified(const CListWnd* list, int row, int column);
ModifiedCell* FindModifiedCell(const CListWnd* list, int row, int column);
void ClearModifiedCells(const CListWnd* list);
