#pragma once
// The plan dialog's group "预约信息": the rule's year, month and day boxes, the way of booking
// and the state. The day box is filled again whenever the year or the month changes.
#include "bookkeeping/PlanRuleBoxes.h"

#include <QGroupBox>

class CComboEx;
class QRadioButton;

class PlanRulePanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit PlanRulePanel(QWidget* parent = nullptr);

    // Fills the boxes: every year, every month, today's day, "直接记账", "启用". A stored year
    // outside the year box's range is listed so that it is kept.
    void Fill(int keptYear = 0);
    // Selects a stored rule, way and state; a value without an entry leaves its box as it is.
    void SetRule(const PlanRule& rule, int chargeupType, int state);
    PlanRule Rule() const;
    int ChargeupType() const;
    int State() const;
    // The rule, the way of booking and the state cannot be changed.
    void SetLocked(bool locked);

    CComboEx* YearBox() const { return m_year; }
    CComboEx* MonthBox() const { return m_month; }
    CComboEx* DayBox() const { return m_day; }
    CComboEx* WayBox() const { return m_way; }

private:
    void fillBox(CComboEx* box, const QList<RuleEntry>& entries, int position);
    int valueOf(const CComboEx* box) const;
    void fillDays();

    CComboEx* m_year;
    CComboEx* m_month;
    CComboEx* m_day;
    CComboEx* m_way;
    QRadioButton* m_on;
    QRadioButton* m_off;
};
