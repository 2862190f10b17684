/*
 * Turns keys, clicks and focus changes in the in-place edit into requests to the owning list,
 * which commits, moves or closes the edit. Keys that would leave the cell go to the list, and the
 * rest falls through to QLineEdit. The control keeps no cell position of its own and reads the
 * open cell from the list's edit state. A flag set on opening, and cleared once typing or a later
 * click arrives, tells the opening double-click from a click into the text.
 */
#include "CListWndEdit.h"

#include "CListWnd.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QKeyEvent>
#include <QMouseEvent>

CListWndEdit::CListWndEdit(CListWnd* list) : QLineEdit(list), m_list(list)
{
    setObjectName(QString::number(ControlId));
    setFrame(false);
    setGeometry(0, 0, 100, 10);
    hide();
}

bool CListWndEdit::event(QEvent* event)
{
    // Tab moves to the next cell instead of the next control.
    if (event->type() == QEvent::KeyPress) {
        // QWidget's own event handling spends Tab and Backtab on focus changes before
        // keyPressEvent would see them, so they are caught here. Both go forward.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            m_list->EditEnter();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void CListWndEdit::Opened()
{
    m_openedByList = true;
    m_openedAt.start();
}

void CListWndEdit::mousePressEvent(QMouseEvent* event)
{
    // The second press of the double-click that opened the edit: the text stays all selected
    // (the edit's own press would put the caret there, or start a drag that deselects).
    if (m_openedByList && event->button() == Qt::LeftButton
        && m_openedAt.elapsed() <= QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
        selectAll();
        event->accept();
        return;
    }
    m_openedByList = false;
    QLineEdit::mousePressEvent(event);
}

void CListWndEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_openedByList && event->button() == Qt::LeftButton) {
        selectAll();
        event->accept();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void CListWndEdit::keyPressEvent(QKeyEvent* event)
{
    m_openedByList = false;
    // With "abc" fully selected the end is 3, so Right leaves the cell at once, while Left only
    // drops the selection and leaves on a later press at position 0.
    const int selectionEnd = hasSelectedText() ? this->selectionEnd() : cursorPosition();
    switch (event->key()) {
    case Qt::Key_Left:
        if (selectionEnd != 0)
            break;
        m_list->EditPreviousCell();
        return;
    case Qt::Key_Right:
        if (selectionEnd != text().size())
            break;
        m_list->EditNextCell();
        return;
    case Qt::Key_Up: m_list->EditCellAbove(); return;
    case Qt::Key_Down: m_list->EditCellBelow(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: m_list->EditEnter(); return;
    case Qt::Key_Escape: m_list->EditCancel(); return;
    default: m_list->EnsureEditVisible(); break;
    }
    QLineEdit::keyPressEvent(event);
}

namespace {

QWidget* topmost(QWidget* widget)
{
    while (widget && widget->parentWidget())
        widget = widget->parentWidget();
    return widget;
}

} // namespace

bool CListWndEdit::focusLossCommits(const QWidget* newFocus) const
{
    // A null focus widget, as when another program becomes active, leaves the edit open.
    if (!newFocus || newFocus == this)
        return false;
    const QWidget* listParent = m_list->parentWidget();
    if (newFocus->parentWidget() && newFocus->parentWidget() == listParent)
        // Cancelling a dialog does not store a half-typed value.
        return newFocus->objectName() != QStringLiteral("2");
    // A window of this program (a pop-up's parent is its owner), not one of another window tree.
    QWidget* start = newFocus->parentWidget() ? newFocus->parentWidget()->parentWidget() : nullptr;
    return start && topmost(start) == topmost(m_list);
}

void CListWndEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!m_list->IsEditing() || !isVisible() || !focusLossCommits(QApplication::focusWidget()))
        return;
    // The call is queued, so the cell is remembered: by the time it runs the edit may have closed,
    // moved on or regained the focus, and then nothing may be committed. Using the list as context
    // drops the call if the list is destroyed first.
    const int row = m_list->editState().row();
    const int col = m_list->editState().column();
    CListWnd* list = m_list;
    QMetaObject::invokeMethod(
        list,
        [list, row, col] {
            const ListEditState& edit = list->editState();
            CListWndEdit* editor = list->GetEditControl();
            if (edit.isOpen() && edit.row() == row && edit.column() == col && editor && !editor->hasFocus())
                list->EditFocusLost();
        },
        Qt::QueuedConnection);
}
