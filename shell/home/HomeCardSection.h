#pragma once
// The home page's section "  信用卡账单": one row per credit card with its latest bill, the
// payment due date, the amount billed and whether it is paid; the card's name opens its item.
#include "shell/HomeFinanceFigures.h"
#include "shell/HomeSection.h"

#include <QList>

class BookkeepingServices;

struct CardBillRow
{
    QString cardCode;
    QString cardName;
    QDate billDate;
    QDate dueDate;
    double amount = 0.0;
    QString status;
};

class HomeCardSection : public HomeSection
{
public:
    static constexpr int ItemLinkKind = 2;

    // `services` may be null (no bookkeeping module): the section shows its header only.
    explicit HomeCardSection(const BookkeepingServices* services) : m_services(services) {}

    // "不需还款", "已还款", "未还款" or "欠款", within 1e-7.
    static QString CardBillStatus(double amount, double repaid, const QDate& due, const QDate& today);
    static bool IsWarningStatus(const QString& status);
    static QList<CardBillRow> BuildCardBillRows(const BookkeepingServices* services, const QDate& today);

    bool IsShown(const HomePromptSettings& settings) const override;
    void Prepare(const HomePromptSettings& settings, const QDate& today) override;
    bool HasFigures() const override { return m_loaded; }
    void LoadFigures() override;
    void DropFigures() override { m_loaded = false; }
    int Layout(HomePageLayout& layout, int top, const HomePromptSettings& settings) override;

    const QList<CardBillRow>& Rows() const { return m_rows; }

private:
    const BookkeepingServices* m_services;
    bool m_allTyped = true;
    bool m_loaded = false;
    QDate m_today;
    QList<CardBillRow> m_rows;
};
