/*
 * Builds the credit card table of the home page. Prepare stores the date and checks whether the
 * items are typed, LoadFigures then turns the module's bills into rows, and Layout draws whatever
 * rows are held. The calls need that order, because LoadFigures relies on both values Prepare
 * sets. When the items aren't all typed, no bills are requested and a notice replaces the table.
 */
#include "HomeCardSection.h"

#include "foundation/text/StringTable.h"
#include "foundation/text/TextFormat.h"
#include "shell/HomeFinanceSection.h"
#include "shell/HomePageLayout.h"
#include "shell/ModuleServices.h"

#include <QStringList>

namespace {
constexpr double Tolerance = 1e-7;
constexpr int Columns = 5;
} // namespace

// The order of the tests matters: a zero or negative bill needs no payment whatever the dates say.
// For a bill of 100, a repayment of 99.99 is still short, while a difference below 1e-7 counts as
// paid. A bill due today is not yet overdue; it becomes so the day after.
QString HomeCardSection::CardBillStatus(double amount, double repaid, const QDate& due, const QDate& today)
{
    if (amount < Tolerance)
        return QStringLiteral("不需还款");
    if (repaid > amount - Tolerance)
        return QStringLiteral("已还款");
    return due >= today ? QStringLiteral("未还款") : QStringLiteral("欠款");
}

bool HomeCardSection::IsWarningStatus(const QString& status)
{
    return status == QStringLiteral("未还款") || status == QStringLiteral("欠款");
}

QList<CardBillRow> HomeCardSection::BuildCardBillRows(const BookkeepingServices* services, const QDate& today)
{
    QList<CardBillRow> rows;
    if (!services)
        return rows;
    for (const HomeCardBill& bill : services->GetCardBills(today)) {
        CardBillRow row;
        row.cardCode = bill.cardCode;
        row.cardName = services->GetItemName(bill.cardCode);
        row.billDate = bill.billDate;
        row.dueDate = bill.dueDate;
        row.amount = bill.amount;
        row.status = CardBillStatus(bill.amount, bill.repaid, bill.dueDate, today);
        rows.append(row);
    }
    return rows;
}

bool HomeCardSection::IsShown(const HomePromptSettings& settings) const
{
    return settings.value[HomePromptSettings::CreditCard] != 0;
}

void HomeCardSection::Prepare(const HomePromptSettings&, const QDate& today)
{
    m_today = today;
    // Without services this is true, so Layout draws the table with its header row rather than the
    // notice about untyped items.
    m_allTyped = !m_services || m_services->AllLeafItemsHaveType();
}

void HomeCardSection::LoadFigures()
{
    m_rows = m_allTyped ? BuildCardBillRows(m_services, m_today) : QList<CardBillRow>();
    // Set even when no bills were fetched, so that HasFigures reports the load as done.
    m_loaded = true;
}

int HomeCardSection::Layout(HomePageLayout& layout, int top, const HomePromptSettings& settings)
{
    if (!IsShown(settings))
        return top;
    const int h = layout.h();
    const int y = layout.AddTitleBand(QStringLiteral("  信用卡账单"), top) + h / 2;
    if (!m_allTyped) {
        const QRect last = layout.AddText(QStringLiteral("    ") + LoadStringText(HomeFinanceSection::UntypedItemsText),
                                          layout.left(), y, layout.right());
        // QRect::bottom() is one less than top plus height, so the next free position is added up
        // here.
        return last.top() + last.height();
    }
    const int left = layout.left();
    const int right = layout.right();
    const int w = (right - left) / Columns;
    const int rowHeight = layout.lineHeight();
    // The header counts as a row: three bills give n = 4, which needs five horizontal lines.
    const int n = int(m_rows.size()) + 1;
    const int bottom = y + n * rowHeight;
    for (int r = 0; r <= n; ++r)
        layout.AddLine(QPoint(left, y + r * rowHeight), QPoint(right, y + r * rowHeight));
    for (int c = 0; c <= Columns; ++c) {
        // The division for w drops a remainder. With left 0 and right 502, w is 100 and the last
        // column runs from 400 to 502, so the grid still ends at the right margin. The cell width
        // below makes the same correction.
        const int x = c == Columns ? right : left + c * w;
        layout.AddLine(QPoint(x, y), QPoint(x, bottom));
    }
    const QStringList header{QStringLiteral("信用卡"), QStringLiteral("账单日期"), QStringLiteral("还款日期"),
                             QStringLiteral("账单金额"), QStringLiteral("状态")};
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < Columns; ++c) {
            const int x = left + c * w;
            const QRect cell(x, y + r * rowHeight, (c == Columns - 1 ? right : x + w) - x, rowHeight);
            const bool amount = c == 3;
            QString text;
            if (r == 0) {
                text = header[c];
            } else {
                const CardBillRow& row = m_rows[r - 1];
                switch (c) {
                case 0:
                    // The card's name opens its item whatever the user's rights.
                    layout.AddLink(cell, row.cardName, {ItemLinkKind, row.cardCode});
                    // Moves on to the next column, since the link already fills this cell and a
                    // text run would be drawn over it.
                    continue;
                case 1: text = row.billDate.toString(QStringLiteral("yyyy-MM-dd")); break;
                case 2: text = row.dueDate.toString(QStringLiteral("yyyy-MM-dd")); break;
                case 3: text = FormatDecimal(row.amount, 2); break;
                default: text = row.status; break;
                }
            }
            // The colour is decided from the text alone. This works for every column because no
            // header, date or amount equals a warning status.
            layout.AddRun(text, HomePageLayout::CellTextRect(cell),
                          IsWarningStatus(text) ? HomePageLayout::WarningColor : HomePageLayout::TextColor,
                          amount ? HomeDisplayItem::AlignRight : HomeDisplayItem::AlignLeft);
        }
    }
    return bottom;
}
