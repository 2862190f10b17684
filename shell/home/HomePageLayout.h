#pragma once
// The home page laid out as a display list: text runs, lines, section bands, pictures and link
// rectangles in page coordinates (the scroll origin not applied), in a centred content column.
// Built from the font's metrics alone, so it runs and is tested without a window.
#include "foundation/ColorRef.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QVariant>
#include <functional>

// What a link opens: kind 2 an item's detail table (value: the item code), kind 3 the income
// (6) or expense (7) balance table.
struct HomeLink
{
    int kind = 0;
    QVariant value;
    bool operator==(const HomeLink&) const = default;
};

struct HomeDisplayItem
{
    enum Kind { TextRun, Line, Band, Picture, Link };
    enum Align { AlignLeft, AlignRight, AlignCenter };

    Kind kind = TextRun;
    QRect rect; // a line runs from the top-left to the bottom-right corner
    QString text;
    COLORREF color = 0;
    Align align = AlignLeft;
    int pictureId = 0; // Picture
    HomeLink link;     // Link
};

struct HomeFontMetrics
{
    int height = 0;    // h: lines are 2h apart
    int charWidth = 0; // average character width
    std::function<int(const QString&)> textWidth;
};

class HomePageLayout
{
public:
    static constexpr int ContentWidth = 660;
    static constexpr int NarrowWidth = 700;
    static constexpr int TopMargin = 20;
    static constexpr int BottomPadding = 20;
    static constexpr int LinkHeight = 18;
    static constexpr int CellPadding = 10;
    static constexpr COLORREF TextColor = 0x000000;
    static constexpr COLORREF WarningColor = RGB(255, 0, 0);
    static constexpr COLORREF BandColor = RGB(0, 0, 255);
    static constexpr COLORREF BandTitleColor = RGB(0, 0, 96);
    static constexpr int BandTransparency = 80;

    // 20 for a body up to 700 pixels wide; above, a centred column of 660 pixels.
    static int LeftMargin(int bodyWidth);

    HomePageLayout() = default;
    HomePageLayout(int bodyWidth, HomeFontMetrics metrics);

    int bodyWidth() const { return m_bodyWidth; }
    int left() const { return m_left; }
    int right() const { return m_bodyWidth - m_left; }
    int h() const { return m_metrics.height; }
    int lineHeight() const { return 2 * m_metrics.height; }
    int charWidth() const { return m_metrics.charWidth; }
    const HomeFontMetrics& metrics() const { return m_metrics; }
    int textWidth(const QString& text) const;
    // How many columns WrapText gets for a box of that width.
    int columns(int width) const;

    // The text wrapped to the box's columns, one run per line in (left, top, right, top + h)
    // moving down by 2h; a final "\n" leaves an empty last line. Returns the last line's box.
    QRect AddText(const QString& text, int left, int top, int right, COLORREF color = TextColor);
    // One run that is not wrapped, in the box.
    void AddRun(const QString& text, const QRect& box, COLORREF color = TextColor,
                HomeDisplayItem::Align align = HomeDisplayItem::AlignLeft);
    // The section title band (left, bottom + h, right, bottom + 3h) with its title; returns
    // the band's bottom.
    int AddTitleBand(const QString& title, int bottom);
    void AddLine(const QPoint& from, const QPoint& to);
    void AddPicture(int id, const QRect& rect);
    // A link in a table cell: the cell reduced to 18 pixels high, centred vertically.
    void AddLink(const QRect& cell, const QString& text, const HomeLink& link);
    // The cell narrowed by 10 pixels at each side, where its text stands.
    static QRect CellTextRect(const QRect& cell);

    // The page ends 20 pixels below the content.
    void Finish(int contentBottom) { m_totalHeight = contentBottom + BottomPadding; }
    int totalHeight() const { return m_totalHeight; }
    const QList<HomeDisplayItem>& items() const { return m_items; }
    QList<HomeDisplayItem> itemsOf(HomeDisplayItem::Kind kind) const;

private:
    int m_bodyWidth = 0;
    int m_left = 0;
    HomeFontMetrics m_metrics;
    QList<HomeDisplayItem> m_items;
    int m_totalHeight = 0;
};
