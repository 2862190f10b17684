#pragma once
// The home page's section "  收入支出统计": this month's and this year's income, expense and
// balance, and this month's income and expense by item with percentages. Row labels and item
// names are links into the bookkeeping tables when the user may query the books.
#include "shell/HomeFinanceFigures.h"
#include "shell/HomeSection.h"

#include <QList>
#include <QRect>
#include <functional>

class BookkeepingServices;

class HomeFinanceSection : public HomeSection
{
public:
    static constexpr int BalanceLinkKind = 3;
    static constexpr int ItemLinkKind = 2;
    static constexpr int IncomeBalance = 6;
    static constexpr int ExpenseBalance = 7;
    static constexpr int UntypedItemsText = 761;

    // `services` may be null (no bookkeeping module): the tables then show zeros.
    HomeFinanceSection(const BookkeepingServices* services, bool reportLinks);

    // The 4 × 3 summary: header, income, expense, income − expense; negatives in red.
    static QList<QList<HomeCell>> FormatSummaryCells(const HomeMonthFigures& figures);
    // Header, one row per item, "累计"; all black. Without a total there are no percentages.
    static QList<QList<HomeCell>> FormatCategoryRows(const QList<HomeCategoryTotal>& items, bool income);

    bool IsShown(const HomePromptSettings& settings) const override;
    void Prepare(const HomePromptSettings& settings, const QDate& today) override;
    bool HasFigures() const override { return m_loaded; }
    void LoadFigures() override;
    void DropFigures() override { m_loaded = false; }
    int Layout(HomePageLayout& layout, int top, const HomePromptSettings& settings) override;

    const HomeMonthFigures& Figures() const { return m_figures; }

private:
    int layoutTable(HomePageLayout& layout, int top, const QList<QList<HomeCell>>& rows,
                    const std::function<void(int row, const QRect& cell)>& linkCell) const;

    const BookkeepingServices* m_services;
    bool m_reportLinks;
    bool m_allTyped = true;
    bool m_loaded = false;
    QDate m_today;
    HomeMonthFigures m_figures;
};
