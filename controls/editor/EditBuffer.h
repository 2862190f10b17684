#pragma once
// The editor's text with its caret, selection, length limit and undo ring. Positions are indexes
// into the text; a line break is CR LF, and no position ever splits a pair.
#include "TextSelection.h"
#include "TextUndoRing.h"

#include <QString>

class EditBuffer
{
public:
    enum class Selecting { Collapse, Extend };

    const QString& text() const { return m_text; }
    qsizetype caret() const { return m_caret; }
    const TextSelection& selection() const { return m_selection; }
    QString selectedText() const;

    // Replaces the text (line breaks made CR LF); caret and selection go to 0, and neither undo
    // nor redo reaches past the new text.
    void setText(const QString& text);
    // Largest length as the program counts it (a character above U+00FF counts two); 0 = none.
    void setLimit(int limit) { m_limit = qMax(0, limit); }
    int limit() const { return m_limit; }
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    // Moves the caret; Extend grows the selection from where it was (from the caret when there
    // was none), Collapse drops it.
    void moveCaret(qsizetype pos, Selecting selecting);
    void selectAll();

    // Basic edits; each clears the selection, sets the modified flag and fills the open undo
    // record. A refused insertion (the limit) returns false and changes nothing.
    bool insertAtCaret(const QString& text);
    bool deleteAtCaret(qsizetype count);
    bool deleteSelection();
    void beginUndoStep() { m_undo.beginStep(); }

    // Whole user edits, each one undo step. Return false when the edit was refused (beep).
    bool typeText(const QString& text);
    bool insertBreak();
    void backspace();
    void deleteForward();
    bool paste(const QString& plainText);
    void cutSelection();

    bool canUndo() const { return m_undo.canUndo(); }
    bool canRedo() const { return m_undo.canRedo(); }
    bool undo();
    bool redo();

    // The smallest position changed since the last call of clearChanged, or -1: the layout is
    // refreshed from there.
    qsizetype changedFrom() const { return m_changedFrom; }
    void clearChanged() { m_changedFrom = -1; }

private:
    void rawInsert(qsizetype pos, const QString& text);
    void rawRemove(qsizetype pos, qsizetype count);
    void touch(qsizetype pos);

    QString m_text;
    qsizetype m_caret = 0;
    TextSelection m_selection;
    int m_limit = 0;
    bool m_modified = false;
    qsizetype m_changedFrom = 0;
    TextUndoRing m_undo;
};
