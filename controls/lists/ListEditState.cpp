/*
 * Takes one cell at a time from opening through validation to storing, and reaches the control and
 * the data only through the host. A row of -1 means that nothing is open. The navigation methods
 * commit first and open the next cell only after a store, so a refused value keeps the edit where
 * it is.
 */
#include "ListEditState.h"

bool ListEditState::s_commitGuard = false;

bool ListEditState::open(int row, int col)
{
    if (row < 0 || row >= m_host.rowCount() || col < 0 || col >= m_host.columnCount())
        return false;
    m_row = row;
    m_col = col;
    m_host.showEditor(row, col);
    return true;
}

int ListEditState::commit()
{
    if (!isOpen())
        return Stored;
    if (s_commitGuard)
        return Busy;
    s_commitGuard = true;
    const QString text = m_host.editorText();
    const int row = m_row;
    const int col = m_col;
    const int verdict = m_host.validateEdit(row, col, text);
    if (verdict < 1) {
        // Released before the text is reselected, but held through storeEdit on success, so a
        // commit started while storing returns Busy.
        s_commitGuard = false;
        m_host.reselectEditor();
        return verdict;
    }
    // Closed before hiding: hiding moves the focus, and that must not commit again.
    m_row = m_col = -1;
    m_host.hideEditor();
    m_host.storeEdit(row, col, text);
    s_commitGuard = false;
    return Stored;
}

void ListEditState::abandon()
{
    if (!isOpen())
        return;
    m_row = m_col = -1;
    m_host.hideEditor();
}

void ListEditState::rowRemoved(int row)
{
    if (!isOpen())
        return;
    // With row 5 open, removing row 2 makes it row 4, removing row 5 discards the typed text, and
    // removing row 7 changes nothing.
    if (row == m_row)
        abandon();
    else if (row < m_row)
        --m_row;
}

void ListEditState::rowInserted(int row)
{
    if (isOpen() && row <= m_row)
        ++m_row;
}

void ListEditState::moveTo(int row, int col)
{
    if (commit() == Stored)
        open(row, col);
}

void ListEditState::moveLeft()
{
    if (!isOpen())
        return;
    for (int col = m_col - 1; col >= 0; --col)
        if (m_host.isCellEditable(m_row, col))
            return moveTo(m_row, col);
}

void ListEditState::moveRight()
{
    if (!isOpen())
        return;
    for (int col = m_col + 1; col < m_host.columnCount(); ++col)
        if (m_host.isCellEditable(m_row, col))
            return moveTo(m_row, col);
}

void ListEditState::moveUp()
{
    if (isOpen() && m_host.isCellEditable(m_row - 1, m_col))
        moveTo(m_row - 1, m_col);
}

void ListEditState::moveDown()
{
    if (isOpen() && m_host.isCellEditable(m_row + 1, m_col))
        moveTo(m_row + 1, m_col);
}

void ListEditState::enterOrTab()
{
    if (!isOpen())
        return;
    // Remembered because a successful commit clears the open cell. The search goes right in this
    // row, then to the same column one row down; if neither is editable the edit stays closed.
    const int row = m_row;
    const int col = m_col;
    if (commit() != Stored)
        return;
    for (int next = col + 1; next < m_host.columnCount(); ++next)
        if (m_host.isCellEditable(row, next)) {
            open(row, next);
            return;
        }
    if (m_host.isCellEditable(row + 1, col))
        open(row + 1, col);
}

void ListEditState::focusLeft()
{
    if (commit() == 0)
        m_host.reselectEditor();
}
