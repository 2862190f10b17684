/*
 * Keeps two sorted lists of column indexes, shown and hidden, and moves indexes between them, so
 * that each column stands in exactly one. Moves work on a copy of the columns; the caller's array
 * changes when WriteVisible is called.
 */
#include "ColumnDisplayModel.h"

#include <algorithm>

ColumnDisplayModel::ColumnDisplayModel(const ListColumn* columns, int count)
{
    // A fixed column starts as shown even if its visible flag is false, so WriteVisible later sets
    // that flag.
    for (int i = 0; columns && i < count; ++i) {
        m_columns.append(columns[i]);
        (columns[i].visible || columns[i].fixed ? m_shown : m_hidden).append(i);
    }
}

QString ColumnDisplayModel::EntryText(int column) const
{
    return IsFixed(column) ? QStringLiteral("* ") + Title(column) : Title(column);
}

bool ColumnDisplayModel::IsFixed(int column) const
{
    return column >= 0 && column < m_columns.size() && m_columns[column].fixed;
}

QString ColumnDisplayModel::Title(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns[column].title : QString();
}

int ColumnDisplayModel::insertInOrder(QList<int>& list, int column)
{
    // Before the first entry whose column comes later.
    const auto at = std::upper_bound(list.begin(), list.end(), column);
    // Inserting 3 into 0, 2, 5 gives position 2.
    const int position = int(at - list.begin());
    list.insert(position, column);
    return position;
}

int ColumnDisplayModel::Show(int column)
{
    if (!m_hidden.removeOne(column))
        return -1;
    return insertInOrder(m_shown, column);
}

int ColumnDisplayModel::Hide(int column)
{
    if (IsFixed(column) || !m_shown.removeOne(column))
        return -1;
    return insertInOrder(m_hidden, column);
}

void ColumnDisplayModel::ShowAll()
{
    // Show removes entries from m_hidden, so the loop needs a copy.
    const QList<int> hidden = m_hidden;
    for (int column : hidden)
        Show(column);
}

void ColumnDisplayModel::HideAll()
{
    const QList<int> shown = m_shown;
    for (int column : shown)
        Hide(column);
}

void ColumnDisplayModel::WriteVisible(ListColumn* columns, int count) const
{
    if (!columns)
        return;
    // Indexes past the end of a shorter array are skipped.
    for (int column : m_shown)
        if (column < count)
            columns[column].visible = true;
    for (int column : m_hidden)
        if (column < count)
            columns[column].visible = false;
}
