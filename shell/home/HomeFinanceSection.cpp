/*
 * Turns the month's bookkeeping figures into the three finance tables of the home page. Prepare
 * fixes the date and the typed check, LoadFigures fetches the numbers, and Layout formats and
 * draws them. The Format functions only produce cells, while layoutTable places them and lets a
 * callback put a link in the first column. Layout's callbacks rely on the row order those
 * functions produce, so the two must change together.
 */
#include "HomeFinanceSection.h"

#include "foundation/text/StringTable.h"
#include "foundation/text/TextFormat.h"
#include "shell/HomePageLayout.h"
#include "shell/ModuleServices.h"

#include <cmath>

namespace {
constexpr double Tolerance = 1e-7;

// The colour comes from the formatted text, not from the value, so a cell is red exactly when the
// reader sees a leading minus, even where rounding to two decimals is involved.
HomeCell amountCell(double value)
{
    const QString text = FormatDecimal(value, 2);
    return {text, text.startsWith(QLatin1Char('-')) ? HomePageLayout::WarningColor : HomePageLayout::TextColor, true};
}

HomeCell textCell(const QString& text, bool right = false)
{
    return {text, HomePageLayout::TextColor, right};
}
} // namespace

HomeFinanceSection::HomeFinanceSection(const BookkeepingServices* services, bool reportLinks)
    : m_services(services), m_reportLinks(reportLinks)
{
}

// Layout links rows 1 and 2 to the income and expense balances by index, so moving a row here
// would send its link to the wrong table.
QList<QList<HomeCell>> HomeFinanceSection::FormatSummaryCells(const HomeMonthFigures& f)
{
    return {
        {textCell(QStringLiteral("收支类型")), textCell(QStringLiteral("本月收支"), true),
         textCell(QStringLiteral("本年度收支"), true)},
        {textCell(QStringLiteral("收入")), amountCell(f.monthIncome), amountCell(f.yearIncome)},
        {textCell(QStringLiteral("支出")), amountCell(f.monthExpense), amountCell(f.yearExpense)},
        {textCell(QStringLiteral("收入 - 支出")), amountCell(f.monthIncome - f.monthExpense),
         amountCell(f.yearIncome - f.yearExpense)},
    };
}

QList<QList<HomeCell>> HomeFinanceSection::FormatCategoryRows(const QList<HomeCategoryTotal>& items, bool income)
{
    // The total is needed before the first row can be written, hence the separate pass. Items of
    // 30 and 90 give 120, and so 25.0% and 75.0%.
    double total = 0.0;
    for (const HomeCategoryTotal& item : items)
        total += item.total;
    // A total of about nothing gives no percentages at all rather than "inf%" or "nan%".
    const bool hasTotal = std::fabs(total) >= Tolerance;
    QList<QList<HomeCell>> rows{{textCell(income ? QStringLiteral("收入类别") : QStringLiteral("支出类别")),
                                 textCell(QStringLiteral("金额"), true), textCell(QStringLiteral("百分比"), true)}};
    for (const HomeCategoryTotal& item : items) {
        const QString percent = hasTotal ? QString::asprintf("%.1f%%", item.total * 100.0 / total) : QString();
        rows.append({textCell(item.itemName), textCell(FormatDecimal(item.total, 2), true), textCell(percent, true)});
    }
    // The last row prints a fixed 100.0% instead of adding up the rounded shares: three equal
    // items show 33.3% each, which would sum to 99.9%. An empty list still yields the header and
    // this row.
    rows.append({textCell(QStringLiteral("累计")), textCell(FormatDecimal(total, 2), true),
                 textCell(hasTotal ? QStringLiteral("100.0%") : QStringLiteral("0.0%"), true)});
    return rows;
}

bool HomeFinanceSection::IsShown(const HomePromptSettings& settings) const
{
    return settings.value[HomePromptSettings::Chargeup] != 0;
}

void HomeFinanceSection::Prepare(const HomePromptSettings&, const QDate& today)
{
    m_today = today;
    // A missing module counts as typed, so the tables are drawn with zeros instead of the notice.
    m_allTyped = !m_services || m_services->AllLeafItemsHaveType();
}

void HomeFinanceSection::LoadFigures()
{
    // Cleared first, so that figures from an earlier load can't remain when the conditions below
    // prevent a new one.
    m_figures = HomeMonthFigures();
    // The month is passed as one number, year times 100 plus month: March 2024 becomes 202403.
    if (m_services && m_allTyped && m_today.isValid())
        m_figures = m_services->LoadMonthFigures(m_today.year() * 100 + m_today.month());
    m_loaded = true;
}

// Draws the grid and the cells from top and returns the y coordinate of the bottom line, from
// which the caller places what follows. linkCell may be empty; otherwise it is called for column 0
// of each row, header included, and must itself decide which rows get a link.
int HomeFinanceSection::layoutTable(HomePageLayout& layout, int top, const QList<QList<HomeCell>>& rows,
                                    const std::function<void(int row, const QRect& cell)>& linkCell) const
{
    const int left = layout.left();
    const int right = layout.right();
    const int x1 = left + (right - left) / 4;
    // The first column takes a quarter of the width and the other two share the rest. From 0 to
    // 800 the edges are 0, 200, 500 and 800.
    const int xs[4] = {left, x1, (x1 + right) / 2, right};
    const int rowHeight = layout.lineHeight();
    const int bottom = top + int(rows.size()) * rowHeight;
    for (int r = 0; r <= rows.size(); ++r)
        layout.AddLine(QPoint(left, top + r * rowHeight), QPoint(right, top + r * rowHeight));
    for (int x : xs)
        layout.AddLine(QPoint(x, top), QPoint(x, bottom));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 3 && c < rows[r].size(); ++c) {
            const QRect cell(xs[c], top + r * rowHeight, xs[c + 1] - xs[c], rowHeight);
            if (c == 0 && linkCell) {
                // The callback returns nothing, so a link is detected by comparing the number of
                // link items before and after the call. If the number is unchanged, the plain text
                // is drawn.
                const int before = int(layout.itemsOf(HomeDisplayItem::Link).size());
                linkCell(r, cell);
                if (layout.itemsOf(HomeDisplayItem::Link).size() != before)
                    continue; // a link stands in the cell instead of its text
            }
            const HomeCell& text = rows[r][c];
            layout.AddRun(text.text, HomePageLayout::CellTextRect(cell), text.color,
                          text.rightAligned ? HomeDisplayItem::AlignRight : HomeDisplayItem::AlignLeft);
        }
    }
    return bottom;
}

int HomeFinanceSection::Layout(HomePageLayout& layout, int top, const HomePromptSettings& settings)
{
    // Returning top unchanged means a hidden section takes up no space.
    if (!IsShown(settings))
        return top;
    const int h = layout.h();
    int y = layout.AddTitleBand(QStringLiteral("  收入支出统计"), top) + h / 2;
    if (!m_allTyped) {
        const QRect last = layout.AddText(QStringLiteral("    ") + LoadStringText(UntypedItemsText), layout.left(), y,
                                          layout.right());
        return last.top() + last.height();
    }

    layout.AddRun(QStringLiteral("收支统计表"), QRect(layout.left(), y, layout.right() - layout.left(), h),
                  HomePageLayout::TextColor, HomeDisplayItem::AlignCenter);
    const QList<QList<HomeCell>> summary = FormatSummaryCells(m_figures);
    // Capturing by reference is fine because layoutTable calls the function before it returns and
    // does not keep it.
    int bottom = layoutTable(layout, y + h + h / 2, summary, [&](int row, const QRect& cell) {
        if (m_reportLinks && (row == 1 || row == 2))
            layout.AddLink(cell, summary[row][0].text,
                           {BalanceLinkKind, row == 1 ? IncomeBalance : ExpenseBalance});
    });

    // Income comes first, and each table starts from the bottom of the one before. With h = 20 and
    // bottom = 300, the caption fills 320 to 340 and the table begins at 350.
    for (bool income : {true, false}) {
        const QList<HomeCategoryTotal>& items = income ? m_figures.income : m_figures.expense;
        layout.AddRun(income ? QStringLiteral("本月收入分类统计表") : QStringLiteral("本月支出分类统计表"),
                      QRect(layout.left(), bottom + h, layout.right() - layout.left(), h), HomePageLayout::TextColor,
                      HomeDisplayItem::AlignCenter);
        bottom = layoutTable(layout, bottom + 2 * h + h / 2, FormatCategoryRows(items, income),
                             [&](int row, const QRect& cell) {
                                 // Row 0 is the header and the row after the items is the total,
                                 // so neither gets a link. With three items, rows 1 to 3 map to
                                 // items 0 to 2 and row 4 stays plain text. The bounds also keep
                                 // the index inside the list.
                                 if (m_reportLinks && row >= 1 && row <= items.size())
                                     layout.AddLink(cell, items[row - 1].itemName,
                                                    {ItemLinkKind, items[row - 1].itemNo});
                             });
    }
    return bottom;
}
