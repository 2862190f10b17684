#pragma once
// The two lists of the column display dialog: the hidden and the shown columns of a grid
// list, each in column order. A column that must always be shown never goes to the hidden
// list. The columns' visible flags are written only by WriteVisible.
#include "controls/lists/ListColumn.h"

#include <QList>
#include <QString>

class ColumnDisplayModel
{
public:
    ColumnDisplayModel(const ListColumn* columns, int count);

    // Column indexes, in column order.
    const QList<int>& Hidden() const { return m_hidden; }
    const QList<int>& Shown() const { return m_shown; }
    // The column's title, after "* " when it must be shown.
    QString EntryText(int column) const;
    bool IsFixed(int column) const;
    QString Title(int column) const;

    // Moves a hidden column to the shown list; its position there, or -1 when it is not hidden.
    int Show(int column);
    // Moves a shown column to the hidden list; its position there, or -1 when it must be
    // shown or is not shown.
    int Hide(int column);
    void ShowAll();
    // Every shown column that need not be shown.
    void HideAll();

    // The visible flags of the columns: shown ones true, hidden ones false.
    void WriteVisible(ListColumn* columns, int count) const;

private:
    static int insertInOrder(QList<int>& list, int column);

    QList<ListColumn> m_columns;
    QList<int> m_hidden;
    QList<int> m_shown;
};
