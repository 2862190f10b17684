#pragma once
// The buttons of the record dialogs of household goods and the notebook: "保存新增(&A)",
// "保存退出(&O)" and "取消(&C)" in a row; when a record is changed the first one goes and the
// other two sit side by side around the place of "保存退出".
#include <QRect>

class CButtonST;
class QWidget;

class RecordDialogButtons
{
public:
    static constexpr int SaveAndNewId = 787;
    static constexpr int Width = 100;
    static constexpr int Height = 28;
    static constexpr int Gap = 12;
    static constexpr int EditShift = 100;

    explicit RecordDialogButtons(QWidget* dialog);

    // The row centred in a dialog of that width, its top at y; the icons set up.
    void Place(int dialogWidth, int y);
    // The layout of a change: "保存新增" hidden, OK (with its new text when given) and Cancel moved.
    void SetEditMode(const QString& okText = QString());

    CButtonST* saveAndNew;
    CButtonST* ok;
    CButtonST* cancel;
};
