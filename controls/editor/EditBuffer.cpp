/*
 * Holds the text with its caret and selection and turns each edit into an undoable step. The
 * public edits first delete the selection, then insert or delete at the caret and close the undo
 * step. Text changes in these edits, undo and redo pass through rawInsert and rawRemove, which set
 * the modified mark and note the earliest changed position for the layout.
 */
#include "EditBuffer.h"

#include "ClipboardText.h"
#include "TextUnits.h"

QString EditBuffer::selectedText() const
{
    return m_text.mid(m_selection.start(), m_selection.end() - m_selection.start());
}

void EditBuffer::setText(const QString& text)
{
    m_text = TextUnits::NormalizeBreaks(text);
    m_caret = 0;
    m_selection.collapseTo(0);
    m_undo.forgetAround();
    touch(0);
}

void EditBuffer::moveCaret(qsizetype pos, Selecting selecting)
{
    // Bounded first, then snapped back so that the caret does not land inside a unit of text.
    pos = TextUnits::SnapBack(m_text, qBound<qsizetype>(0, pos, m_text.size()));
    if (selecting == Selecting::Extend) {
        // A new selection starts at the old caret, so this must run before m_caret changes.
        if (m_selection.isEmpty())
            m_selection.anchor = m_caret;
        m_selection.active = pos;
    } else {
        m_selection.collapseTo(pos);
    }
    m_caret = pos;
}

void EditBuffer::selectAll()
{
    m_selection.anchor = 0;
    m_selection.active = m_caret = m_text.size();
}

// False means that the limit was hit and nothing was inserted; an empty text counts as success.
bool EditBuffer::insertAtCaret(const QString& text)
{
    if (m_limit > 0 && TextUnits::NarrowLength(m_text) + TextUnits::NarrowLength(text) > m_limit)
        return false;
    if (m_caret > m_text.size() || text.isEmpty())
        return true;
    m_undo.recordInsert(m_caret, text);
    rawInsert(m_caret, text);
    m_caret += text.size();
    m_selection.collapseTo(m_caret);
    return true;
}

bool EditBuffer::deleteAtCaret(qsizetype count)
{
    if (count <= 0 || m_caret + count > m_text.size())
        return false;
    // Recorded before the removal, while the text can still be read.
    m_undo.recordDelete(m_caret, m_text.mid(m_caret, count));
    rawRemove(m_caret, count);
    m_selection.collapseTo(m_caret);
    return true;
}

bool EditBuffer::deleteSelection()
{
    if (m_selection.isEmpty())
        return false;
    const qsizetype start = m_selection.start();
    const qsizetype count = m_selection.end() - start;
    // deleteAtCaret removes forwards, so the caret must be at the start of the selection,
    // whichever end was active.
    m_caret = start;
    return deleteAtCaret(count);
}

bool EditBuffer::typeText(const QString& text)
{
    deleteSelection();
    const bool inserted = insertAtCaret(TextUnits::NormalizeBreaks(text));
    // Closed after both parts, so one undo takes back the typed text and restores the selection it
    // replaced.
    beginUndoStep();
    return inserted;
}

bool EditBuffer::insertBreak()
{
    return typeText(QStringLiteral("\r\n"));
}

void EditBuffer::backspace()
{
    if (!deleteSelection() && m_caret > 0) {
        const qsizetype before = TextUnits::PrevPos(m_text, m_caret);
        const qsizetype count = m_caret - before;
        m_caret = before;
        deleteAtCaret(count);
    }
    beginUndoStep();
}

void EditBuffer::deleteForward()
{
    if (!deleteSelection() && m_caret < m_text.size())
        deleteAtCaret(TextUnits::NextPos(m_text, m_caret) - m_caret);
    beginUndoStep();
}

bool EditBuffer::paste(const QString& plainText)
{
    deleteSelection();
    const bool inserted = insertAtCaret(TextFromClipboard(plainText));
    beginUndoStep();
    return inserted;
}

void EditBuffer::cutSelection()
{
    if (deleteSelection())
        beginUndoStep();
}

bool EditBuffer::undo()
{
    if (!canUndo())
        return false;
    const UndoRecord& step = m_undo.stepBack();
    // Undone in reverse order: with "x" typed over "ab" at 3, "x" is removed first, then "ab"
    // returns and the caret is at 3. redo deletes "ab" first and leaves the caret at 4.
    if (!step.insertedText.isEmpty()) {
        rawRemove(step.insertPos, step.insertedText.size());
        m_caret = step.insertPos;
    }
    if (!step.deletedText.isEmpty()) {
        rawInsert(step.deletePos, step.deletedText);
        m_caret = step.deletePos;
    }
    m_selection.collapseTo(m_caret);
    return true;
}

bool EditBuffer::redo()
{
    if (!canRedo())
        return false;
    const UndoRecord& step = m_undo.stepForward();
    if (!step.deletedText.isEmpty()) {
        rawRemove(step.deletePos, step.deletedText.size());
        m_caret = step.deletePos;
    }
    if (!step.insertedText.isEmpty()) {
        rawInsert(step.insertPos, step.insertedText);
        m_caret = step.insertPos + step.insertedText.size();
    }
    m_selection.collapseTo(m_caret);
    return true;
}

// Records no undo step, so undo and redo can use it without adding to the history.
void EditBuffer::rawInsert(qsizetype pos, const QString& text)
{
    m_text.insert(pos, text);
    m_modified = true;
    touch(pos);
}

void EditBuffer::rawRemove(qsizetype pos, qsizetype count)
{
    m_text.remove(pos, count);
    m_modified = true;
    touch(pos);
}

void EditBuffer::touch(qsizetype pos)
{
    // Negative means nothing has changed yet. Edits at 12 and then at 5 leave 5.
    m_changedFrom = m_changedFrom < 0 ? pos : qMin(m_changedFrom, pos);
}
