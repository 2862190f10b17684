#pragma once
// Item navigation of the detail tables: the first, previous, next or last item, in code order,
// of the item type that a detail view shows.
#include <QString>

namespace NeighbourStep {
enum : int { First = -4, Previous = -3, Next = -2, Last = -1 };
}

// The code of the item of the view's type found by the step from `itemNo` (First and Last
// ignore it); empty when there is none.
QString FindNeighbourItem(int view, int step, const QString& itemNo);
