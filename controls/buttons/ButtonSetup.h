#pragma once
// Setting up the owner-drawn buttons of a dialog in one call each.
#include "foundation/ColorRef.h"

#include <QObject>
#include <QWidget>

class CButtonST;

// The icon (same for every state) when iconId is not 0, the tooltip from the string table
// when tooltipId is not 0.
void SetupButton(CButtonST* button, int iconId, int tooltipId);
// The background of the hover, rest and focus states; repaints.
void SetButtonBackColor(CButtonST* button, COLORREF colour);
void InitButtonST(CButtonST* button, COLORREF background, int iconId, int tooltipId);

// The nearest ancestor of the widget (its parent upwards) that is a T; null when none.
template <typename T>
T* FindAncestorOfClass(const QWidget* widget)
{
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (T* found = qobject_cast<T*>(w))
            return found;
    }
    return nullptr;
}
