#pragma once
// A navigation button of the day and month pickers.
#include "foundation/ColorRef.h"

class CButtonST;
class QWidget;

// A 20 x 20 button on the picker with its id as object name, the picker's background, an
// icon and a tooltip. It never takes the focus, so the keys stay with the picker.
CButtonST* AddPickerButton(QWidget* picker, int id, COLORREF face, int iconId, int tooltipId);
