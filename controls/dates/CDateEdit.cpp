/*
 * Connects a QLineEdit to a DateEditModel, which holds the text and decides what each key does to
 * it. A key or wheel turn first copies the widget's caret or selection into the model, then lets
 * the model edit, then shows the model's text and selection again. QLineEdit's own key handling is
 * kept for moving, leaving, copying and selecting all.
 */
#include "CDateEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

CDateEdit::CDateEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void CDateEdit::SetFormat(bool withDay, bool yearEditable, bool monthEditable, bool dayEditable)
{
    // showModel places the caret from the model, so the user's present one has to be stored there
    // first.
    takeSelection();
    m_model.SetFormat(withDay, yearEditable, monthEditable, dayEditable);
    showModel();
}

void CDateEdit::SetSnapMode(int mode)
{
    takeSelection();
    m_model.SetSnapMode(mode);
    showModel();
}

void CDateEdit::SetDate(const CDateTime& date)
{
    m_model.SetDate(date);
    showModel();
}

bool CDateEdit::GetDate(CDateTime* out, bool rewrite)
{
    takeSelection();
    const bool ok = m_model.GetDate(out, rewrite);
    if (rewrite)
        showModel();
    return ok;
}

bool CDateEdit::GetCTime(QDateTime* out)
{
    return m_model.GetCTime(out);
}

void CDateEdit::SetTime(const CDateTime& time)
{
    m_model.SetTime(time);
    showModel();
}

CDateTime CDateEdit::GetTime() const
{
    return m_model.GetTime();
}

void CDateEdit::SetMaskText(const QString& mask, const QString& text)
{
    m_model.SetMaskText(mask, text);
    showModel();
}

void CDateEdit::takeSelection()
{
    if (hasSelectedText())
        m_model.SetSelection(selectionStart(), selectionEnd());
    else
        m_model.SetCaret(cursorPosition());
}

void CDateEdit::showModel()
{
    // setText moves the cursor to the end and clears the undo history, so it runs only for a real
    // difference and before the selection is restored.
    if (text() != m_model.Text())
        setText(m_model.Text());
    // setSelection takes a start and a length, not an end.
    if (m_model.SelectionStart() != m_model.SelectionEnd())
        setSelection(m_model.SelectionStart(), m_model.SelectionEnd() - m_model.SelectionStart());
    else
        setCursorPosition(m_model.Caret());
}

void CDateEdit::apply(DateEditModel::Edit result)
{
    if (result == DateEditModel::Edit::Refused) {
        QApplication::beep();
        emit keyRefused();
    }
    showModel();
}

void CDateEdit::keyPressEvent(QKeyEvent* event)
{
    takeSelection();
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Always taken; only a date steps.
        if (m_model.GetMode() == DateEditModel::DateMode)
            apply(m_model.Step(event->key() == Qt::Key_Up));
        event->accept();
        return;
    case Qt::Key_Delete:
        apply(m_model.Delete());
        event->accept();
        return;
    case Qt::Key_Backspace:
        // Passed to the model as a character, because QLineEdit would remove a position and
        // shorten the text.
        apply(m_model.TypeChar(QLatin1Char('\b')));
        event->accept();
        return;
    // The model learns of a caret moved here at the next takeSelection.
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        QLineEdit::keyPressEvent(event);
        return;
    default:
        break;
    }
    // Other editing shortcuts, such as Ctrl+V, do not match here and end in the ignored branch
    // below.
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    if (typed.size() == 1 && typed[0].isPrint() && !(event->modifiers() & Qt::ControlModifier))
        apply(m_model.TypeChar(typed[0]));
    else if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        event->ignore(); // shortcuts of the dialog
        return;
    }
    event->accept();
}

void CDateEdit::wheelEvent(QWheelEvent* event)
{
    takeSelection();
    // Purely horizontal scrolling gives 0 and steps nothing.
    const int delta = event->angleDelta().y();
    if (delta != 0)
        apply(m_model.Step(delta > 0));
    event->ignore(); // goes on to the default handling
}
