#pragma once
// Rows and selection of the drop-down list field, without any window.
#include "foundation/ColorRef.h"

#include <QList>
#include <QString>

constexpr COLORREF kNoRowColour = 0xFFFFFFFF;

struct ComboItem
{
    QString text;
    QString text2;       // second column, empty when none
    quint32 data = 0;    // item data by which callers usually select rows
    QString extra;       // carried with the row, never shown
    COLORREF rowColour = kNoRowColour; // background when not highlighted; none means white
};

// Indexes are positions in insertion order, 0-based, -1 for none. The chosen index always
// follows its row: inserting or removing other rows never moves it to another record.
// A filter narrows the rows that the open list shows; indexes still refer to all rows.
class ComboModel
{
public:
    enum class Selection { Ignored, Updated, Committed };

    // -1 for a null text (the row is not added).
    int AddString(const QString& text, const QString& text2 = QString());
    // index >= count appends, index < 0 inserts at 0.
    int InsertString(int index, const QString& text, const QString& text2 = QString());
    int AddItem(const QString& text, quint32 data);
    // The number of rows left, -1 when there is no such row. A removed chosen row leaves
    // nothing chosen.
    int DeleteString(int index);
    void ResetContent();

    int GetCount() const { return int(m_rows.size()); }
    const ComboItem* Item(int index) const;
    bool GetLBText(int index, QString& out) const;
    bool SetItemData(int index, quint32 data);
    bool GetItemData(int index, quint32* out) const;
    bool SetRowColour(int index, COLORREF colour);
    int FindData(quint32 data) const;

    int Hot() const { return m_hot; }
    int Chosen() const { return m_chosen; }
    QString CurrentText() const;

    // Sets hot and chosen; Committed when the row must be committed and announced
    // (the highlighted row was another one), Ignored for an index out of range.
    Selection SetCurSel(int index);
    // chosen := hot. False (nothing changes) when no row is highlighted.
    bool Commit();
    void SetHot(int index);
    // Up (-1) and Down (+1) among the shown rows; false at either end.
    bool MoveHot(int delta);

    void SetFilter(const QString& filter);
    QString Filter() const { return m_filter; }
    const QList<int>& ShownRows() const { return m_shown; }
    int ShownCount() const { return int(m_shown.size()); }
    // Position of a row among the shown rows, -1 when filtered out.
    int ShownPosition(int row) const { return int(m_shown.indexOf(row)); }
    int ShownRow(int position) const;

    // The shown row with the most characters in its first text (the first of equal
    // lengths), -1 when none; and the most characters of a second text.
    int LongestShownText() const;
    int LongestShownText2Length() const;

private:
    bool matches(const ComboItem& item) const;
    void refilter();

    QList<ComboItem> m_rows;
    QList<int> m_shown;
    QString m_filter;
    int m_hot = -1;
    int m_chosen = -1;
};
