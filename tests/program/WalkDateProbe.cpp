/*
 * Types the year 1899 into each date field in turn and presses OK twice, expecting a message and
 * an open dialog each time. Messages are counted from two sources, the message box script and the
 * recorder of data layer errors. The field's old year is typed back before the next field is
 * tried.
 */
#include "WalkDateProbe.h"

#include "WalkDialogInput.h"

#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/OwnDialog.h"
#include "foundation/db/PlainMessage.h"

#include <QTest>

namespace {
// Messages seen since `boxes` were counted, box or data layer.
int messages(int boxesBefore, const PlainMessageRecorder& dataErrors)
{
    const MessageBoxScript* script = MessageBoxScript::active();
    const int boxes = script ? int(script->shown().size()) : 0;
    // With 2 boxes before, 3 now and no data error, this gives 1.
    return boxes - boxesBefore + int(dataErrors.texts().size());
}

int boxCount()
{
    return MessageBoxScript::active() ? int(MessageBoxScript::active()->shown().size()) : 0;
}

void typeYear(CDateEditEx* field, const QString& year)
{
    field->Edit()->setFocus();
    // Typing starts at the front because the year leads the text; where the field overwrites in
    // place, only the year changes and month and day stay.
    field->Edit()->setCursorPosition(0);
    QTest::keyClicks(field->Edit(), year);
}
} // namespace

void WalkDateProbe(COwnDialog& dialog, CMainFrame&, QStringList* faults)
{
    const WalkDialogInput::Busy busy;
    // The busy guard keeps this probe from running again on a dialog that its own OK opens.
    if (busy.nested() || !WalkDialogInput::OkCanBePressed(dialog))
        return;
    QList<CDateEditEx*> fields;
    for (QWidget* w : WalkDialogInput::InputFields(dialog))
        if (auto* field = qobject_cast<CDateEditEx*>(w))
            fields << field;
    for (CDateEditEx* field : fields) {
        // Pressing OK runs program code and pending events, so the dialog is checked anew before
        // each field.
        if (!dialog.isVisible())
            return;
        const QString name = WalkDialogInput::Name(dialog, field);
        const QString before = field->GetText();
        typeYear(field, QStringLiteral("1899"));
        if (!field->GetText().startsWith(QStringLiteral("1899")))
            continue; // a field whose year cannot be typed
        PlainMessageRecorder dataErrors;
        // The second press catches a dialog that refuses once but corrects the year itself and
        // then accepts it.
        for (int press = 1; press <= 2; ++press) {
            const int boxes = boxCount();
            const QString typed = field->GetText();
            if (WalkDialogInput::PressOk(dialog)) {
                *faults << QStringLiteral("%1: OK %2 closed the dialog with the year 1899 (\"%3\")")
                               .arg(name, press == 1 ? QStringLiteral("at once") : QStringLiteral("a second time"), typed);
                return;
            }
            if (messages(boxes, dataErrors) == 0)
                *faults << QStringLiteral("%1: the year 1899 was refused without a word").arg(name);
        }
        // As it was, for the next field and for the walk's cancel.
        typeYear(field, before.left(4));
    }
}
