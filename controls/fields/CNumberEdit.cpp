#include "CNumberEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QValidator>

namespace {
// Whatever way text arrives (dropped, for one), it must still read as a number.
class NumberValidator : public QValidator
{
public:
    explicit NumberValidator(QObject* parent)
        : QValidator(parent)
    {
    }
    State validate(QString& text, int&) const override
    {
        return m_rule().isAcceptable(text) ? Acceptable : Invalid;
    }
    std::function<NumberTextRule()> m_rule;
};

// A click that brings the focus selects the whole value instead of placing the caret, so that
// typing 5 into a pre-filled 0.00 gives 5, not 0.005. A click in the focused field places the
// caret as usual.
class SelectOnFocusingClick : public QObject
{
public:
    explicit SelectOnFocusingClick(QLineEdit* edit)
        : QObject(edit)
        , m_edit(edit)
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            m_focusingClick = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        } else if (event->type() == QEvent::MouseButtonPress && m_focusingClick) {
            m_focusingClick = false;
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                m_edit->selectAll();
                return true;
            }
        }
        return false;
    }

private:
    QLineEdit* m_edit;
    bool m_focusingClick = false;
};
} // namespace

CNumberEdit::CNumberEdit(bool allowNegative, QWidget* parent)
    : QLineEdit(parent)
    , m_allowNegative(allowNegative)
{
    auto* validator = new NumberValidator(this);
    validator->m_rule = [this] { return rule(); };
    setValidator(validator);
    new SelectOnFocusingClick(this);
}

NumberEditState CNumberEdit::state() const
{
    NumberEditState s;
    s.text = text();
    if (hasSelectedText()) {
        s.selStart = selectionStart();
        s.selEnd = selectionEnd();
    } else {
        s.selStart = s.selEnd = cursorPosition();
    }
    return s;
}

void CNumberEdit::applyState(const NumberEditState& s)
{
    if (s.text != text()) {
        // Through the edit's own undo history.
        selectAll();
        insert(s.text);
    }
    setSelection(s.selStart, s.selEnd - s.selStart);
    if (s.selStart == s.selEnd)
        setCursorPosition(s.selStart);
}

void CNumberEdit::keepPercentSign()
{
    NumberEditState s = state();
    if (rule().keepPercentSign(s))
        applyState(s);
}

void CNumberEdit::refuse()
{
    QApplication::beep();
    emit refused();
}

void CNumberEdit::SetValue(double value, int decimals)
{
    setText(NumberTextRule::formatValue(value, decimals, m_percent));
    keepPercentSign();
    if (m_percent)
        setCursorPosition(int(text().size()) - 1);
}

double CNumberEdit::GetValue() const
{
    return NumberTextRule::parseValue(text(), m_percent);
}

void CNumberEdit::SetPercentMode(bool on)
{
    if (on == m_percent)
        return;
    const double shown = NumberTextRule::parseValue(text(), false);
    m_percent = on;
    // The number on screen stays; only the sign comes or goes.
    SetValue(on ? shown / 100 : shown, 2);
}

void CNumberEdit::typeText(const QString& typed)
{
    NumberEditState s = state();
    bool anyRefused = false;
    for (QChar c : typed) {
        if (!rule().type(s, c))
            anyRefused = true;
    }
    applyState(s);
    if (anyRefused)
        refuse();
}

void CNumberEdit::pasteFiltered()
{
    if (isReadOnly())
        return;
    NumberEditState s = state();
    const int refusedCount = rule().paste(s, QApplication::clipboard()->text());
    applyState(s);
    if (refusedCount > 0)
        refuse();
}

void CNumberEdit::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Paste) {
        pasteFiltered();
        return;
    }
    const QString typed = event->text();
    const bool control = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    if (printable && !control) {
        typeText(typed);
        return;
    }
    // Editing and moving keys, copy, cut and undo work as in any edit; then the sign is back.
    QLineEdit::keyPressEvent(event);
    keepPercentSign();
}

void CNumberEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Text committed by an input method ("。" from a Chinese one) is typed text too.
    const QString committed = event->commitString();
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    rest.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&rest);
    if (!committed.isEmpty())
        typeText(committed);
    event->accept();
}

void CNumberEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, &CNumberEdit::pasteFiltered);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
