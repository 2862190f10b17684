#pragma once
// The field list's order and the table's column widths, which move together: table column
// i shows the field whose DisplayOrder is i and keeps width i of the stored layout.
#include "pim/AddressField.h"

#include <QList>

namespace AddressFieldOrder {
// The field at shown place `row` leaves the list with its date companion; the shown fields
// are numbered again and the widths from that column on move one place forward.
void RemoveField(AddressFieldList& fields, QList<int>& widths, int row);

// Each field at the rows goes one place down (or up), taken from the last row to the first
// (from the first to the last). A row at the end stops the moving there: the places moved
// before stay moved, and *stopped tells it (the check marks then stay as they were). Returns
// the rows the moved fields stand at now.
QList<int> MoveDown(AddressFieldList& fields, QList<int>& widths, QList<int> rows, bool* stopped = nullptr);
QList<int> MoveUp(AddressFieldList& fields, QList<int>& widths, QList<int> rows, bool* stopped = nullptr);

// The index in the list of the field shown at that place, -1 for none.
int IndexOfRow(const AddressFieldList& fields, int row);
} // namespace AddressFieldOrder
