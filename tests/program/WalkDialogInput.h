#pragma once
// What the dialog probes share: OK pressed so that the walk still sees a cancel, the dialog's
// fields named as a person would name them, and the values a person typed.
#include <QList>
#include <QString>

class COwnDialog;
class QWidget;

namespace WalkDialogInput {
// Presses OK (the dialog base's store step) with the dialog's signals held back, so that a
// dialog that closes ends, for its caller, as cancelled. True when OK closed the dialog.
bool PressOk(COwnDialog& dialog);
// False when the dialog's OK button is disabled or hidden (a record the user may only look at):
// a person cannot press it, so a probe has nothing to press.
bool OkCanBePressed(const COwnDialog& dialog);
// "Class: field 1171 (日    期：)": the dialog's class, the field's id and the label beside it.
QString Name(const COwnDialog& dialog, const QWidget* field);
// The fields a person can type into or choose in, in the tab order.
QList<QWidget*> InputFields(const COwnDialog& dialog);
// What a field holds now, as text.
QString Value(const QWidget* field);
// A guard against probing the dialogs a probe itself opens.
class Busy
{
public:
    Busy();
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    bool nested() const { return m_nested; }

private:
    bool m_nested;
};
} // namespace WalkDialogInput
