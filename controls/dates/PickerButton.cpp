/*
 * Makes a picker's navigation button as a child of the picker, which therefore deletes it; callers
 * just keep the pointer.
 */
#include "PickerButton.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"

CButtonST* AddPickerButton(QWidget* picker, int id, COLORREF face, int iconId, int tooltipId)
{
    auto* button = new CButtonST(picker);
    button->setObjectName(QString::number(id));
    button->setFocusPolicy(Qt::NoFocus);
    InitButtonST(button, face, iconId, tooltipId);
    button->setFixedSize(20, 20);
    return button;
}
