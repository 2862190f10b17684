/*
 * Edits when a plan is due, how it is booked and whether it is on. Fill puts the entries into the
 * boxes and has to run before a choice can be made; SetRule then selects a stored plan, and Rule,
 * ChargeupType and State read the choice back. Year, month and day values pass through the box
 * data shifted by one, in fillBox and valueOf. The day list depends on the year and month, so
 * fillDays rebuilds it when one of them is committed or set.
 */
#include "PlanRulePanel.h"

#include "bookkeeping/ChargeupPlan.h"
#include "controls/fields/CComboEx.h"
#include "foundation/calendar/Clock.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

using namespace PlanRuleBoxes;

namespace {
// Box data holds the value shifted, so that a negative or zero value fits the unsigned data.
constexpr int DataOffset = 1;
} // namespace

PlanRulePanel::PlanRulePanel(QWidget* parent)
    : QGroupBox(QStringLiteral("预约信息"), parent),
      m_year(new CComboEx(this)),
      m_month(new CComboEx(this)),
      m_day(new CComboEx(this)),
      m_way(new CComboEx(this)),
      m_on(new QRadioButton(QStringLiteral("启用"), this)),
      m_off(new QRadioButton(QStringLiteral("停用"), this))
{
    m_year->setObjectName(QStringLiteral("1094"));
    m_month->setObjectName(QStringLiteral("1095"));
    m_day->setObjectName(QStringLiteral("1096"));
    m_way->setObjectName(QStringLiteral("1102"));
    m_on->setObjectName(QStringLiteral("1197"));
    m_off->setObjectName(QStringLiteral("1198"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("记账时间："), this), 0, 0);
    auto* rule = new QHBoxLayout;
    for (CComboEx* box : {m_year, m_month, m_day}) {
        box->setMinimumWidth(90);
        rule->addWidget(box);
    }
    rule->addStretch();
    grid->addLayout(rule, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("记账方式："), this), 1, 0);
    m_way->setMinimumWidth(220);
    grid->addWidget(m_way, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("状    态："), this), 1, 2);
    auto* state = new QHBoxLayout;
    state->addWidget(m_on);
    state->addWidget(m_off);
    grid->addLayout(state, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    connect(m_year, &CComboEx::selectionCommitted, this, &PlanRulePanel::fillDays);
    connect(m_month, &CComboEx::selectionCommitted, this, &PlanRulePanel::fillDays);
}

void PlanRulePanel::fillBox(CComboEx* box, const QList<RuleEntry>& entries, int position)
{
    box->ResetContent();
    // Value 0 is stored as 1 and -1 as 0; valueOf takes the shift off again.
    for (const RuleEntry& entry : entries)
        box->AddItem(entry.text, quint32(entry.value + DataOffset));
    box->SetCurSel(position);
}

int PlanRulePanel::valueOf(const CComboEx* box) const
{
    // Without a selection the answer is 0, the same as for an entry whose value is 0.
    quint32 data = DataOffset;
    if (!box->GetCurSelData(&data))
        return 0;
    return int(data) - DataOffset;
}

void PlanRulePanel::Fill(int keptYear)
{
    const QDate today = Clock::now().date();
    fillBox(m_year, YearEntries(today.year(), keptYear), 0);
    fillBox(m_month, MonthEntries(), 0);
    // Emptied first, so that fillDays finds no earlier choice to keep and falls to today's day.
    m_day->ResetContent();
    fillDays();
    m_way->ResetContent();
    // The way goes in unshifted, unlike the rule values, and SetRule looks it up unshifted too.
    for (int way : {PlanWay::Direct, PlanWay::DirectAndReport, PlanWay::Confirm})
        m_way->AddItem(GetChargeupTypeName(way), quint32(way));
    m_way->SetCurSel(0);
    m_on->setChecked(true);
}

void PlanRulePanel::fillDays()
{
    // Read before fillBox empties the box; -1 stands for no earlier choice.
    const int chosen = m_day->GetCurSel() >= 0 ? valueOf(m_day) : -1;
    const QList<RuleEntry> entries = DayEntries(DayCount(valueOf(m_year), valueOf(m_month)));
    fillBox(m_day, entries, KeptDayPosition(chosen, entries, Clock::now().date().day()));
}

void PlanRulePanel::SetRule(const PlanRule& rule, int chargeupType, int state)
{
    // A year missing from the default range calls for a refill that lists it. The refill also
    // resets the other boxes, so it has to come before the selections.
    if (PositionOf(YearEntries(Clock::now().date().year(), 0), rule.YYear) < 0)
        Fill(rule.YYear);
    m_year->SelectByData(quint32(rule.YYear + DataOffset));
    m_month->SelectByData(quint32(rule.MMonth + DataOffset));
    // The day entries must match the new year and month before the day is looked up among them.
    fillDays();
    m_day->SelectByData(quint32(DayValueOf(rule.DDay, rule.Week) + DataOffset));
    m_way->SelectByData(quint32(chargeupType));
    (state == PlanState::On ? m_on : m_off)->setChecked(true);
}

PlanRule PlanRulePanel::Rule() const
{
    return RuleOf(valueOf(m_year), valueOf(m_month), valueOf(m_day));
}

int PlanRulePanel::ChargeupType() const
{
    // This is the position, not the box data, so the order of the entries in Fill decides the
    // number; no selection counts as 0.
    return qMax(0, m_way->GetCurSel());
}

int PlanRulePanel::State() const
{
    return m_off->isChecked() ? PlanState::Off : PlanState::On;
}

void PlanRulePanel::SetLocked(bool locked)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_year, m_month, m_day, m_way, m_on, m_off})
        control->setEnabled(!locked);
}
