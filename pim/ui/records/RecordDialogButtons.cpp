/*
 * Creates the three buttons as children of the dialog and lays them out in a row. Place must run
 * before SetEditMode, because the layout for a change is worked out from where OK then stands.
 */
#include "RecordDialogButtons.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"

RecordDialogButtons::RecordDialogButtons(QWidget* dialog)
    : saveAndNew(new CButtonST(QStringLiteral("保存新增(&A)"), dialog)),
      ok(new CButtonST(QStringLiteral("保存退出(&O)"), dialog)),
      cancel(new CButtonST(QStringLiteral("取消(&C)"), dialog))
{
    saveAndNew->setObjectName(QString::number(SaveAndNewId));
    ok->setObjectName(QStringLiteral("1"));
    cancel->setObjectName(QStringLiteral("2"));
    // Enter moves through the fields; only a click or the mnemonic saves.
    for (CButtonST* b : {saveAndNew, ok, cancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

void RecordDialogButtons::Place(int dialogWidth, int y)
{
    // A dialog 400 wide gives (400 - 300 - 24) / 2 = 38, so the buttons start at x = 38, 150 and
    // 262.
    const int left = (dialogWidth - 3 * Width - 2 * Gap) / 2;
    saveAndNew->setGeometry(left, y, Width, Height);
    ok->setGeometry(left + Width + Gap, y, Width, Height);
    cancel->setGeometry(left + 2 * (Width + Gap), y, Width, Height);
    SetupButton(ok, 138, 0);
    SetupButton(cancel, 202, 0);
    SetupButton(saveAndNew, 699, 0);
}

void RecordDialogButtons::SetEditMode(const QString& okText)
{
    saveAndNew->hide();
    if (!okText.isEmpty())
        ok->setText(okText);
    // Both moves start from the old place of OK: from x = 150, OK goes to 50 and Cancel to 250. A
    // second call would shift them again.
    const QRect place = ok->geometry();
    ok->move(place.x() - EditShift, place.y());
    cancel->move(place.x() + EditShift, place.y());
}
