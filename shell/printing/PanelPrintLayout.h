#pragma once
// Lays out a panel's printout on a print surface: a list as a paginated table or a text as
// wrapped paragraphs, with the page number at every page's foot. Every page before the range
// is laid out without drawing, so the pages of the range start where they would on paper.
// u, the print unit, is the body text height in twips.
#include "shell/PrintColumn.h"
#include "shell/PrintSurface.h"

#include <functional>
#include <vector>

class PanelPrintLayout
{
public:
    enum class Result {
        Printed,
        DocumentRefused, // the printer refused the document: nothing printed
        PageRefused,     // the printer refused a new page: the document was aborted
        NoRoom,          // a page could place no row or line: the document was aborted
    };
    static constexpr int LastPage = 65535;
    static constexpr COLORREF PageNumberColor = RGB(96, 96, 96);

    // The page's head: moves the area's top below what it prints.
    using PageHead = std::function<void(TwipRect* area, int page, bool draw)>;
    // The text of a cell by row and column index of the list.
    using CellText = std::function<QString(int row, int column)>;

    PanelPrintLayout(PrintSurface& surface, int unit);

    // The x positions of the printed columns across [left, left + width): one more than there
    // are printed columns; the k-th printed column spans positions k - 1 to k.
    static std::vector<int> ColumnEdges(int left, int width, const std::vector<PrintColumn>& columns);
    // The columns again, when a cell or caption would not fit its printed column: each printed
    // column takes the width its widest text needs, and the columns that no longer fit the
    // page width are left unprinted, as a cleared print flag leaves them, with no gap.
    std::vector<PrintColumn> FitColumns(const std::vector<PrintColumn>& columns, int width, int rowCount,
                                        const CellText& cell);
    // Paragraphs start at the beginning and after each line break (CR LF or a bare LF), each
    // indented four spaces; a CR without its LF is dropped.
    static QString PrepareText(const QString& text);

    // The title, 4u/3 high, centred on one line; the top moves down 2u.
    void Title(TwipRect* area, const QString& title, bool draw);
    // The text wrapped to the area's width in columns of u/2, lines 3u/2 apart; the top moves
    // below the last line. align: 0 left, 1 centre, 2 right.
    void TextBlock(TwipRect* area, const QString& text, int align, bool draw);
    // The boxed caption row of the printed columns, 2u high.
    void TableHeader(TwipRect* area, const std::vector<PrintColumn>& columns, bool draw);

    Result PrintTable(int fromPage, int toPage, const TwipRect& page, const std::vector<PrintColumn>& columns,
                      int rowCount, const CellText& cell, const QString& title, const PageHead& head);
    Result PrintText(int fromPage, int toPage, const TwipRect& page, const QString& title, const QString& text,
                     const PageHead& head);

    // Pages laid out by the last print, drawn or not.
    int PagesLaidOut() const { return m_pages; }

private:
    struct PageContent
    {
        bool placed = false; // a row or line went onto the page
        bool more = false;   // rows or lines remain for the next page
    };
    using PageFill = std::function<PageContent(TwipRect* area, int page, bool draw)>;
    // Starts the document, then lays out pages from 1 through `fill`, each with its foot,
    // drawing those of the range, until nothing remains.
    Result RunPages(int fromPage, int toPage, const TwipRect& page, const QString& title, int footStep,
                    const PageFill& fill);
    // Moves the top down in steps while it stays more than a step above the bottom, then
    // prints "第%d页" in a band u high, u/2 below the top.
    void PageFoot(TwipRect* area, int page, int step, bool draw);
    void Row(const TwipRect& area, const std::vector<int>& edges, const std::vector<int>& printed,
             const std::vector<PrintColumn>& columns, int row, const CellText& cell);

    PrintSurface& m_surface;
    int m_u;
    int m_pages = 0;
};
