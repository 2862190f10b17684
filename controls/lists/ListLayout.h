#pragma once
// The grid list's geometry in content coordinates, and what lies under a point.
#include "foundation/text/TextFit.h"

#include <QRect>

class ListModel;

class ListLayout
{
public:
    static constexpr int HeaderHeight = 30; // 2 x the font height 12, raised to 30
    static constexpr int RowHeight = 20;    // the font height 12 x 5 / 3
    static constexpr int TreeIndent = 12;
    static constexpr int MinColumnWidth = 20;
    static constexpr int SeparatorHalfWidth = 5;
    static constexpr int CheckBoxSize = 13;
    static constexpr int TextInset = 2;      // a cell's text keeps this far from its edges
    static constexpr int SortArrowWidth = 12; // the sort column's title gives this to its arrow

    explicit ListLayout(const ListModel& model) : m_model(model) {}

    int dataStart() const;         // where the first data column begins
    int totalColumnWidth() const;  // check-box, row-number and visible columns
    int columnLeft(int col) const; // -1 for a hidden column or a bad index
    int columnRight(int col) const;
    QRect cellRect(int row, int col) const; // empty when the row or the column is not shown

    // Hits. x and y are content coordinates unless named view coordinates (scroll removed).
    int rowAt(int y) const;          // -2 above the rows; past the last one: the row count and on
    int columnAt(int x, int viewX) const; // strictly inside a visible column, not the check-box column
    int headerColumnAt(int x) const; // right edge inclusive, -1 outside
    int separatorAt(int viewX, int scrollX) const; // the column whose right edge is within 5 pixels
    bool inCheckColumn(int viewX) const;
    QRect expandBox(int row) const;  // empty for a row without children

    // The width that shows the column's title and every cell's text whole, each measured in
    // its font; a tree's first column counts the rows' indent.
    int contentWidth(int col, const TextMeasure& header, const TextMeasure& rows) const;

private:
    const ListModel& m_model;
};
