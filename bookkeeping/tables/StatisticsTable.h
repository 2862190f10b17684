#pragma once
// A statistics table as the panel shows it: columns, then rows with their key, cell texts,
// colour and tree level. The charts read their values back from the same cell texts, so a
// chart never shows a figure the table does not.
#include "foundation/ColorRef.h"

#include <QList>
#include <QString>
#include <QStringList>

struct StatisticsColumn
{
    enum Align { Left = 0, Center = 1, Right = 2 };

    QString caption;
    int width = 80;
    int align = Right;
    bool numeric = true;

    bool operator==(const StatisticsColumn&) const = default;
};

struct StatisticsRow
{
    // Colours: the list's own, summary rows and branch items, the balance sheet's headings.
    static constexpr COLORREF DefaultColor = 0xFFFFFFFF;
    static constexpr COLORREF SummaryColor = 0xB4FFC8;
    static constexpr COLORREF HeadingColor = 0xFAE6D7;

    QString key; // empty for summary rows
    QStringList cells;
    COLORREF back = DefaultColor;
    int level = 0;
    bool expanded = true;

    bool operator==(const StatisticsRow&) const = default;
};

struct StatisticsTable
{
    QList<StatisticsColumn> columns;
    QList<StatisticsRow> rows;

    // The cell's text; empty outside the table.
    QString Text(int row, int col) const;
    // The cell's text as a number (0 for an empty cell); a trailing "%" gives a fraction.
    double Number(int row, int col) const;
    // The percentage form of a number: "%.1f%%" of value × 100.
    static QString Percent(double fraction);
};
