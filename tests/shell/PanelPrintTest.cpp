/*
 * Runs a panel's printing against a surface that records drawing operations instead of a printer,
 * then checks pages, positions, texts and the way a job ends. Print turns margins into a page
 * rectangle and calls the panel's PrintContent, which prints either a list as a table or a text as
 * wrapped paragraphs. The column and paragraph helpers of PanelPrintLayout are also tested on
 * their own. Lengths are in twips, and a surface used for several prints must have its operations
 * cleared in between.
 */
#include "shell/CControlWnd.h"
#include "shell/PanelPrintLayout.h"

#include "RecordingPrintSurface.h"
#include "controls/lists/CListWnd.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

namespace {
// The font height during printing, from which the layout takes its other sizes by integer
// division: a table row is 2u = 420, title and table head 4u = 840, the cell padding u/4 = 52.
constexpr int U = 210;

// A panel printing its list, or a text, with an optional sub-header of some height.
class PrintPanel : public CControlWnd
{
public:
    PrintPanel()
    {
        list.SetColumnCount(3, false, false);
        // The widths act as shares of the page width, here 1 : 1 : 2.
        list.SetColumn(0, 100, QStringLiteral("Date"));
        list.SetColumn(1, 100, QStringLiteral("Amount"), ListColumn::Right);
        list.SetColumn(2, 200, QStringLiteral("Note"), ListColumn::Center);
    }
    void addRows(int count)
    {
        for (int r = 0; r < count; ++r) {
            const int row = list.AddItem();
            // A cell's text names its place, such as r33c0, so a test can tell which row begins a
            // page. Other printed texts must not start with a small r, as cellTexts picks cells by
            // that letter.
            for (int c = 0; c < 3; ++c)
                list.SetItemText(row, c, QStringLiteral("r%1c%2").arg(row).arg(c));
        }
    }
    int GetPrintColumns(std::vector<PrintColumn>* out) override { return ListPrintColumns(&list, out); }
    void PrintContent(PrintSurface* dc, int from, int to, const TwipRect& page,
                      std::vector<PrintColumn>* columns) override
    {
        // Keeps the rectangle and font height Print handed over, for the test to compare after the
        // job.
        pageRect = page;
        fontInContent = dc->FontHeight();
        if (asText)
            PrintText(dc, from, to, page, QStringLiteral("Diary"), text);
        else
            PrintList(dc, from, to, page, columns, QStringLiteral("Ledger"), &list);
    }
    void PrintSubHeader(PrintSurface*, TwipRect* area, int page, bool) override
    {
        // Draws nothing and only moves the top of the area down, which leaves less height for rows
        // on that page.
        if (page == 1 || subHeaderEveryPage)
            area->top += subHeader;
    }

    CListWnd list;
    bool asText = false;
    QString text;
    int subHeader = 0;
    bool subHeaderEveryPage = false;
    TwipRect pageRect;
    int fontInContent = 0;
};

struct PanelPrintTest : ProgramTest
{
    PrintPanel panel;
    RecordingPrintSurface surface{{0, 0, 11000, 15000}};
    MessageBoxScript boxes;

    void print(int from = 1, int to = PanelPrintLayout::LastPage, int margin = 5)
    {
        std::vector<PrintColumn> columns;
        panel.GetPrintColumns(&columns);
        // The entry is marked and not erased, so positions in the vector still match the list's
        // column indexes. With -1 the columns stay as the list gave them.
        if (clearColumn >= 0)
            columns[size_t(clearColumn)].print = false;
        panel.Print(&surface, from, to, margin, margin, margin, margin, &columns);
    }
    int clearColumn = -1;
};

// The cells of a page in drawing order, without title, column heads and page number.
QStringList cellTexts(const QList<PrintOp>& page)
{
    QStringList out;
    for (const QString& t : RecordingPrintSurface::texts(page))
        if (t.startsWith(QLatin1Char('r')))
            out << t;
    return out;
}
} // namespace

TEST_F(PanelPrintTest, MarginsLessFiveMillimetresGiveThePageRectangle)
{
    // A height the layout does not use itself, so finding 99 afterwards proves that Print put the
    // old value back.
    surface.SetFontHeight(99);
    print(1, 1, 5);
    EXPECT_EQ(panel.pageRect, (TwipRect{0, 0, 11000, 15000}));
    EXPECT_EQ(panel.fontInContent, U);
    EXPECT_EQ(surface.FontHeight(), 99); // restored
    print(1, 1, 15);
    // A margin of 15 mm less 5 leaves 10 mm, and 10 * 1440 / 25.4 = 566.9 is cut to 566. A margin
    // of 5 leaves nothing to take off.
    EXPECT_EQ(panel.pageRect, (TwipRect{566, 566, 11000 - 566, 15000 - 566}));
}

TEST(PanelPrintLayoutTest, ColumnEdgesShareTheWidthAmongPrintedColumns)
{
    struct Case
    {
        const char* name;
        std::vector<PrintColumn> columns;
        std::vector<int> edges;
    };
    // The result has one edge more than there are printed columns, so with none printed just the
    // left edge remains. Edges come from the running sum of widths, multiplied before dividing:
    // three equal shares of 8000 give 2666 and 5333, hence 3666 and 6333. Rounding each column by
    // itself would give 6332 and miss the right edge at 9000.
    const std::vector<Case> cases = {
        {"proportional", {{"a", 100, 0, true}, {"b", 100, 0, true}, {"c", 200, 0, true}}, {1000, 3000, 5000, 9000}},
        {"cleared column leaves no gap",
         {{"a", 100, 0, true}, {"x", 50, 0, false}, {"b", 100, 0, true}, {"c", 200, 0, true}},
         {1000, 3000, 5000, 9000}},
        {"integer division", {{"a", 1, 0, true}, {"b", 2, 0, true}}, {1000, 3666, 9000}},
        {"zero widths share equally", {{"a", 0, 0, true}, {"b", 0, 0, true}, {"c", 0, 0, true}}, {1000, 3666, 6333, 9000}},
        {"no printed column", {{"a", 10, 0, false}}, {1000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelPrintLayout::ColumnEdges(1000, 8000, c.columns), c.edges) << c.name;
}

TEST(PanelPrintLayoutTest, ColumnsThatDoNotFitArePrintedNoMore)
{
    RecordingPrintSurface surface;
    PanelPrintLayout layout(surface, 210);
    const std::vector<PrintColumn> columns{
        {"姓名", 1, 0, true}, {"手机", 1, 0, true}, {"备注", 1, 0, false}, {"电子邮件", 1, 0, true}};
    const QStringList texts{"欧阳明月", "013912345678", "不打印", "ouyang.mingyue@example.com"};
    // The row is ignored, so a column has the same text in every row measured.
    const auto cell = [&](int, int column) { return texts.at(column); };
    // The height must be set before measuring, so that the widths below are taken in the same font
    // size the layout was given.
    surface.SetFontHeight(210);
    const int name = surface.TextWidth(texts[0]);
    const int phone = surface.TextWidth(texts[1]);

    // Room for everything: the columns stay as they are.
    EXPECT_EQ(layout.FitColumns(columns, 20000, 3, cell).at(1).width, 1);
    // Room for two: each takes what its texts need, the third printed column is left out, the
    // cleared one stays cleared.
    const std::vector<PrintColumn> fitted = layout.FitColumns(columns, name + phone + 2000, 3, cell);
    EXPECT_TRUE(fitted[0].print);
    EXPECT_TRUE(fitted[1].print);
    EXPECT_FALSE(fitted[2].print);
    EXPECT_FALSE(fitted[3].print);
    // Two columns are left to print, giving three edges; the difference of the last two is the
    // width of the phone column. It must hold the text and 52 twips of padding on both sides.
    const std::vector<int> edges = PanelPrintLayout::ColumnEdges(0, name + phone + 2000, fitted);
    EXPECT_GE(edges[2] - edges[1], phone + 2 * (210 / 4));
    // Too narrow for the first column alone: it prints still.
    EXPECT_TRUE(layout.FitColumns(columns, 100, 3, cell).at(0).print);
}

TEST_F(PanelPrintTest, TableRowsFillPagesAndARangeStartsWhereTheRowsFall)
{
    panel.addRows(100);
    print();
    const auto pages = surface.pages();
    // After k rows 15000 - 840 - 420k twips remain. That is more than 420 up to k = 32, so a page
    // takes 33 rows.
    ASSERT_EQ(pages.size(), 4);
    // Title and table head take 4u; rows of 2u follow while more than 2u remain.
    EXPECT_EQ(cellTexts(pages[0]).size(), 33 * 3);
    // Three full pages hold 99 rows, which leaves one for the fourth.
    EXPECT_EQ(cellTexts(pages[3]).size(), (100 - 99) * 3);
    EXPECT_EQ(surface.kinds().constFirst(), PrintOp::StartDoc);
    EXPECT_EQ(surface.kinds().constLast(), PrintOp::EndDoc);

    // Without this the pages of the first print would be counted together with those of the
    // second.
    surface.ops.clear();
    print(2, 2);
    const auto second = surface.pages();
    ASSERT_EQ(second.size(), 1);
    const QStringList cells = cellTexts(second[0]);
    EXPECT_EQ(cells.constFirst(), QStringLiteral("r33c0"));
    EXPECT_EQ(cells.constLast(), QStringLiteral("r65c2"));
    EXPECT_TRUE(RecordingPrintSurface::texts(second[0]).contains(QStringLiteral("第2页")));
    // Page 1 is laid out to find where page 2 starts, rows 33 to 65, but it is never begun on the
    // surface. The printed page keeps its number 2.
    EXPECT_EQ(surface.kinds(), (QList<PrintOp::Kind>{PrintOp::StartDoc, PrintOp::StartPage, PrintOp::EndPage,
                                                     PrintOp::EndDoc}));
}

TEST_F(PanelPrintTest, CellsSitInTheirColumnsWithTheColumnAlignment)
{
    panel.addRows(1);
    clearColumn = 1;
    print();
    const auto page = surface.pages().constFirst();
    QList<PrintOp> cells;
    for (const PrintOp& op : page)
        if (op.kind == PrintOp::Text && op.text.startsWith(QLatin1Char('r')))
            cells << op;
    ASSERT_EQ(cells.size(), 2);
    // 11000 twips shared 100 : 200; each cell narrowed by u/4 on both sides, 2u high below 4u.
    EXPECT_EQ(cells[0].rect, (TwipRect{52, 840, 3666 - 52, 840 + 420}));
    EXPECT_EQ(cells[0].text, QStringLiteral("r0c0"));
    EXPECT_EQ(cells[1].rect, (TwipRect{3666 + 52, 840, 11000 - 52, 840 + 420}));
    // The centring is that of column 2, not the right alignment of the cleared column 1, so
    // leaving a column out does not shift the settings of those after it.
    EXPECT_EQ(cells[1].align, Qt::AlignHCenter | Qt::AlignVCenter);
    int verticals = 0;
    // Counts vertical lines starting at the top of the first row. Two printed columns have three
    // edges: 0, 3666 and 11000.
    for (const PrintOp& op : page)
        if (op.kind == PrintOp::Line && op.rect.left == op.rect.right && op.rect.top == 840)
            ++verticals;
    EXPECT_EQ(verticals, 3);
}

TEST_F(PanelPrintTest, AnEmptyListPrintsTheHeadAndThePageNumberOnly)
{
    print();
    const auto pages = surface.pages();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(RecordingPrintSurface::texts(pages[0]),
              (QStringList{"Ledger", "Date", "Amount", "Note", QStringLiteral("第1页")}));
    // The title is the first operation on a page and the page number the last. The title is drawn
    // at 4 * 210 / 3 = 280, and the number is back at 210.
    const PrintOp& title = pages[0].constFirst();
    EXPECT_EQ(title.fontHeight, 4 * U / 3);
    const PrintOp& number = pages[0].constLast();
    EXPECT_EQ(number.color, RGB(96, 96, 96));
    EXPECT_EQ(number.align, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(number.fontHeight, U);
    EXPECT_EQ(surface.kinds().constLast(), PrintOp::EndDoc);
}

TEST(PanelPrintLayoutTest, TextIsCutIntoIndentedParagraphs)
{
    struct Case
    {
        const char* name;
        QString in;
        QString out;
    };
    // A line feed ends a paragraph and a carriage return is dropped wherever it stands, so CR LF
    // counts once. Each paragraph gets four spaces, even an empty one, and an empty text is still
    // one paragraph.
    const QList<Case> cases = {
        {"CR LF", "one\r\ntwo", "    one\n    two"},
        {"bare LF", "one\ntwo", "    one\n    two"},
        {"lone CR dropped", "one\rtwo", "    onetwo"},
        {"empty line kept", "a\r\n\r\nb", "    a\n    \n    b"},
        {"empty text", "", "    "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelPrintLayout::PrepareText(c.in), c.out) << c.name;
}

TEST_F(PanelPrintTest, ALongParagraphWrapsWithWideCharactersCountingTwo)
{
    // 2100 twips wide: 20 columns of u/2.
    RecordingPrintSurface narrow({0, 0, 2100, 15000});
    panel.asText = true;
    panel.text = QString(30, QChar(0x4E2D)) + QStringLiteral("\nabcdefghijklmnopqrstuvwxy");
    // The columns may be null here because the text branch of PrintContent does not use them.
    panel.Print(&narrow, 1, 1, 5, 5, 5, 5, nullptr);
    QStringList lines = RecordingPrintSurface::texts(narrow.pages().constFirst());
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("Diary"));
    // The indent takes 4 of the 20 columns and leaves room for 8 wide characters. The other 22
    // follow as 10, 10 and 2. In the second paragraph 16 letters fit beside the indent and the
    // remaining 9 wrap without one.
    EXPECT_EQ(lines[1], QStringLiteral("    ") + QString(8, QChar(0x4E2D)));
    EXPECT_EQ(lines[2], QString(10, QChar(0x4E2D)));
    EXPECT_EQ(lines[3], QString(10, QChar(0x4E2D)));
    EXPECT_EQ(lines[4], QString(2, QChar(0x4E2D)));
    EXPECT_EQ(lines[5], QStringLiteral("    abcdefghijklmnop"));
    EXPECT_EQ(lines[6], QStringLiteral("qrstuvwxy"));
}

TEST_F(PanelPrintTest, TheTextTitleIsOnPageOneOnly)
{
    panel.asText = true;
    QStringList paragraphs;
    for (int i = 0; i < 30; ++i)
        paragraphs << QStringLiteral("line %1").arg(i);
    panel.text = paragraphs.join(QStringLiteral("\r\n"));
    // 8000 twips are 76 columns of 105, so no paragraph wraps and one paragraph is one line; 6000
    // in height is too little for all 30.
    RecordingPrintSurface small({0, 0, 8000, 6000});
    panel.Print(&small, 1, PanelPrintLayout::LastPage, 5, 5, 5, 5, nullptr);
    const auto pages = small.pages();
    ASSERT_GE(pages.size(), 2);
    const QStringList first = RecordingPrintSurface::texts(pages[0]);
    const QStringList second = RecordingPrintSurface::texts(pages[1]);
    EXPECT_EQ(first.constFirst(), QStringLiteral("Diary"));
    EXPECT_FALSE(second.contains(QStringLiteral("Diary")));
    // Page 1 below 2u of title and 3u/4: lines 3u/2 apart from 1155 while more than 3u/2 remain.
    EXPECT_EQ(pages[0][1].rect.top, 2 * U + 3 * U / 4);
    EXPECT_EQ(first.size() - 2, 17); // lines at 577 + 315k while more than 315 remain
    EXPECT_EQ(second.constFirst(), QStringLiteral("    line 17"));
    EXPECT_EQ(second.constLast(), QStringLiteral("第2页"));
}

TEST_F(PanelPrintTest, RefusalsAreReportedAndEndTheDocument)
{
    panel.addRows(100);
    surface.refuseDocument = true;
    print();
    EXPECT_EQ(boxes.last().text, QStringLiteral("打印任务无法初始化，请检查打印机是否已正确安装。"));
    // A refused document ends at once: no page is tried, and neither EndDoc nor AbortDoc follows.
    EXPECT_EQ(surface.kinds(), QList<PrintOp::Kind>{PrintOp::StartDoc});

    surface.ops.clear();
    surface.refuseDocument = false;
    surface.refusePage = 2;
    print();
    EXPECT_EQ(boxes.last().text, QStringLiteral("打印机无法打印新的一页，当前打印任务要终止。"));
    // Page 1 is complete before page 2 is refused. The failed StartPage is recorded too, and the
    // job then ends with AbortDoc in place of EndDoc.
    EXPECT_EQ(surface.kinds(), (QList<PrintOp::Kind>{PrintOp::StartDoc, PrintOp::StartPage, PrintOp::EndPage,
                                                     PrintOp::StartPage, PrintOp::AbortDoc}));
    EXPECT_EQ(boxes.shown().size(), 2);
}

TEST_F(PanelPrintTest, APageWithoutRoomForARowStopsInsteadOfPrintingHeadsForever)
{
    struct Case
    {
        const char* name;
        bool text;
        int subHeader;
        bool everyPage;
        int margin;
    };
    // The first and third case leave exactly one row or line: 15000 - 840 - 13740 = 420, and 15000
    // - 577 - 14108 = 315. More than that is required, so nothing fits. In the second, 45 mm (2551
    // twips) off top and bottom of 5900 leaves 798, less than the 840 of the heads.
    const Case cases[] = {
        {"sub-header fills the page", false, 15000 - 4 * U - 2 * U, true, 5},
        {"margins leave no room", false, 0, false, 50},
        {"text under a long title block", true, 15000 - 2 * U - 3 * U / 4 - 3 * U / 2, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPrintSurface tight = c.margin == 50 ? RecordingPrintSurface({0, 0, 11000, 5900})
                                                     : RecordingPrintSurface({0, 0, 11000, 15000});
        // Rows from the previous case are removed, so each case has five rows waiting that cannot
        // be placed.
        panel.list.DeleteAllItems();
        panel.addRows(5);
        panel.asText = c.text;
        panel.text = QStringLiteral("some text");
        panel.subHeader = c.subHeader;
        panel.subHeaderEveryPage = c.everyPage;
        // The message boxes gather over the cases, so the number shown before is needed to prove
        // that this case adds exactly one.
        const int before = int(boxes.shown().size());
        std::vector<PrintColumn> columns;
        panel.GetPrintColumns(&columns);
        panel.Print(&tight, 1, PanelPrintLayout::LastPage, c.margin, c.margin, c.margin, c.margin, &columns);
        ASSERT_EQ(boxes.shown().size(), before + 1);
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("打印已停止")));
        EXPECT_EQ(tight.kinds().constLast(), PrintOp::AbortDoc);
        // A single page start shows that the job gives up on the first page and does not go on to
        // print heads on page after page.
        EXPECT_EQ(tight.kinds().count(PrintOp::StartPage), 1);
    }
}
