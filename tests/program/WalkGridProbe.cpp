#include "WalkGridProbe.h"

#include "controls/dialogs/OwnDialog.h"
#include "controls/lists/CListWnd.h"
#include "controls/lists/CListWndEdit.h"
#include "support/Typing.h"

#include <QTest>

namespace {

// A value no sample cell holds, so that a cell left as it was cannot pass for replaced.
const QString Typed = QStringLiteral("97531");

// Opens the cell by a click or a double-click; false when it does not open (not editable).
bool open(CListWnd* list, int row, int col, bool twice)
{
    QRect rect;
    if (!list->GetCellRect(row, col, &rect))
        return false;
    const QRect body = list->bodyRect();
    const QRect cell = rect.translated(body.topLeft());
    if (!body.contains(cell.center()))
        return false;
    if (twice)
        DoubleClickThroughWindow(list, cell.center());
    else
        ClickThroughWindow(list, cell.center());
    return list->IsEditing() && list->editState().row() == row && list->editState().column() == col;
}

} // namespace

void ProbeGridTyping(COwnDialog& dialog, CMainFrame&, QStringList* faults)
{
    const QString name = QString::fromLatin1(dialog.metaObject()->className());
    for (CListWnd* list : dialog.findChildren<CListWnd*>()) {
        if (!list->isVisible() || !list->isEnabled())
            continue;
        for (int row = 0; row < list->GetItemCount(); ++row) {
            for (int col = 0; col < list->GetColumnCount(); ++col) {
                for (const bool twice : {false, true}) {
                    if (!open(list, row, col, twice))
                        break; // not editable, or not on screen
                    CListWndEdit* edit = list->GetEditControl();
                    const QString before = edit->text();
                    QTest::keyClicks(edit, Typed);
                    if (edit->text() != Typed)
                        *faults << QStringLiteral("%1, grid cell row %2 column %3 (\"%4\"): %5 and typing %6 gave \"%7\"")
                                       .arg(name)
                                       .arg(row)
                                       .arg(col)
                                       .arg(before, twice ? QStringLiteral("a double-click") : QStringLiteral("a click"),
                                            Typed, edit->text());
                    QTest::keyClick(edit, Qt::Key_Escape); // nothing stored
                }
            }
        }
    }
}
