/*
 * Edits one forecast item in a dialog. The constructor creates and places the widgets,
 * OnInitDialog fills the lists and default values, and in change mode Load then overwrites those
 * defaults from the store. Choosing a type refills the lists that depend on it and shows or hides
 * the growth rows, after which Relayout fits the buttons and the window to what is left. On
 * saving, SaveFields checks the widgets and copies them to m_item, and the saver callback gets
 * that item. The widgets themselves hold state: a disabled date field means "no date", and hidden
 * rows are not read.
 */
#include "CBudgetHomeInput.h"

#include "CChargeUp.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/HomeBudgetStore.h"
#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dates/DateEditModel.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/fields/CComboEx.h"
#include "controls/fields/CNumberEdit.h"
#include "controls/fields/WholeCharacters.h"
#include "foundation/calendar/CalendarMath.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace {
constexpr int kWidth = 520;
constexpr int kTop = 14;
constexpr int kLabelWidth = 72;
constexpr int kFieldWidth = 150;
constexpr int kColumnWidth = 250;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 28;
constexpr int kDateButtonIconOn = 900;
constexpr int kDateButtonIconOff = 899;
// Rows above the growth rows: description, type and frequency, dates, amount.
constexpr int kBaseRows = 4;

// An id of 0 leaves the object name unset. The parent owns the label, so callers may drop the
// pointer.
QLabel* label(QWidget* parent, const QString& text, int id = 0)
{
    auto* l = new QLabel(text, parent);
    if (id != 0)
        l->setObjectName(QString::number(id));
    return l;
}

// Hands the widget back with its own type, so that creation and naming fit into one member
// initializer.
template <typename W>
W* named(W* widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}
} // namespace

CBudgetHomeInput::CBudgetHomeInput(bool edit, QWidget* parent)
    : COwnDialog(parent),
      m_edit(edit),
      m_content(named(new QLineEdit(this), 1151)),
      m_type(named(new CComboEx(this), 1182)),
      m_frequency(named(new CComboEx(this), 1183)),
      m_start(named(new CDateEditEx(this), 1226)),
      m_startButton(named(new CButtonST(QString(), this), 1243)),
      m_end(named(new CDateEditEx(this), 1227)),
      m_endButton(named(new CButtonST(QString(), this), 1244)),
      m_cashType(named(new CComboEx(this), 1184)),
      m_cashLabel(label(this, QStringLiteral("金    额："), 1232)),
      m_cash(named(new CNumberEdit(true, this), 1073)),
      m_increaseFrequency(named(new CComboEx(this), 1185)),
      m_increaseType(named(new CComboEx(this), 1186)),
      m_increaseLabel(label(this, QStringLiteral("金    额："), 1231)),
      m_increase(named(new CNumberEdit(false, this), 1228)),
      m_payFrequency(named(new CComboEx(this), 1187)),
      m_payPeriods(named(new CNumberEdit(false, this), 1239)),
      m_pay(named(new CNumberEdit(false, this), 1237)),
      m_saveAndNew(named(new CButtonST(QStringLiteral("保存新增(&A)"), this), 787)),
      m_ok(named(new CButtonST(QStringLiteral("保存退出(&O)"), this), 1)),
      m_cancel(named(new CButtonST(QStringLiteral("取消(&C)"), this), 2))
{
    setObjectName(QStringLiteral("769"));
    setWindowTitle(QStringLiteral("预算设置"));
    LimitWholeCharacters(m_content, HomeBudgetStore::ContentMax);

    // Two label-field pairs a row; a field id of 0 leaves the place empty.
    const auto place = [this](int row, int column, QLabel* l, QWidget* field, int fieldWidth = kFieldWidth) {
        // Column 1 starts at 14 + 250 = 264 and its field at 264 + 72 = 336; row 2 lies at 14 + 2
        // * 32 = 78. The field of column 0 ends at 86 + 150 = 236, which leaves 28 pixels before
        // the next label.
        const int x = 14 + column * kColumnWidth;
        const int y = kTop + row * m_rowHeight;
        l->setGeometry(x, y + 3, kLabelWidth, 20);
        field->setGeometry(x + kLabelWidth, y, fieldWidth, 24);
        // The pair is returned so that a whole row can be kept in a list and later shown or hidden
        // together with its label.
        return QList<QWidget*>{l, field};
    };
    // The width 250 + 150 = 400 makes this field end at 486, level with the fields of the second
    // column.
    place(0, 0, label(this, QStringLiteral("说    明：")), m_content, kColumnWidth + kFieldWidth);
    place(1, 0, label(this, QStringLiteral("类    别：")), m_type);
    place(1, 1, label(this, QStringLiteral("预算频率："), 1234), m_frequency);
    // The date fields give up 26 pixels for the 24-pixel button at their right: the first one ends
    // at 210 and its button starts at 212.
    place(2, 0, label(this, QStringLiteral("开始日期："), 1240), m_start, kFieldWidth - 26);
    place(2, 1, label(this, QStringLiteral("结束日期："), 1241), m_end, kFieldWidth - 26);
    m_startButton->setGeometry(14 + kLabelWidth + kFieldWidth - 24, kTop + 2 * m_rowHeight, 24, 24);
    m_endButton->setGeometry(14 + kColumnWidth + kLabelWidth + kFieldWidth - 24, kTop + 2 * m_rowHeight, 24, 24);
    place(3, 0, label(this, QStringLiteral("金额类型："), 1233), m_cashType);
    place(3, 1, m_cashLabel, m_cash);
    // Both halves of the row go into one list, because OnTypeChanged switches the visibility of
    // everything in it. A widget added to a growth row must be added here too, or it stays on
    // screen when the row goes.
    m_growthRow[0] = place(4, 0, label(this, QStringLiteral("调整频率："), 1229), m_increaseFrequency)
                     + place(4, 1, label(this, QStringLiteral("调整方式："), 1230), m_increaseType);
    m_growthRow[1] = place(5, 0, m_increaseLabel, m_increase);
    m_repayRow[0] = place(6, 0, label(this, QStringLiteral("还款频率："), 1235), m_payFrequency)
                    + place(6, 1, label(this, QStringLiteral("还款期数："), 1242), m_payPeriods);
    m_repayRow[1] = place(7, 0, label(this, QStringLiteral("调整金额："), 1238), m_pay);

    // With both flags off, Qt does not pick one of these buttons as the one that Enter presses
    // while a field has the focus.
    for (CButtonST* b : {m_saveAndNew, m_ok, m_cancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->resize(kButtonWidth, kButtonHeight);
    }
    for (CButtonST* b : {m_startButton, m_endButton}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(m_saveAndNew, &CButtonST::clicked, this, &CBudgetHomeInput::OnSaveAndNew);
    connect(m_ok, &CButtonST::clicked, this, &CBudgetHomeInput::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CBudgetHomeInput::reject);
    connect(m_startButton, &CButtonST::clicked, this, [this] { ToggleDate(m_start, m_startButton); });
    connect(m_endButton, &CButtonST::clicked, this, [this] { ToggleDate(m_end, m_endButton); });
    // These handlers answer a choice made by the user. Code that selects an entry itself, such as
    // OnInitDialog and Load, calls the matching handler directly afterwards.
    connect(m_type, &CComboEx::selectionCommitted, this, &CBudgetHomeInput::OnTypeChanged);
    connect(m_cashType, &CComboEx::selectionCommitted, this, &CBudgetHomeInput::OnCashTypeChanged);
    connect(m_increaseType, &CComboEx::selectionCommitted, this, &CBudgetHomeInput::OnIncreaseTypeChanged);
    Relayout();
}

// The order matters: lists are filled before anything is selected in them, and the defaults are in
// place before Load, which leaves them standing when the store cannot supply the item.
void CBudgetHomeInput::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    SetupButton(m_saveAndNew, 699, 0);
    SetupButton(m_startButton, kDateButtonIconOn, 212);
    SetupButton(m_endButton, kDateButtonIconOn, 212);

    m_start->SetFormat(true, true, true, false);
    m_start->SetSnapMode(DateEditModel::SnapMonthStart);
    m_end->SetFormat(true, true, true, false);
    m_end->SetSnapMode(DateEditModel::SnapMonthEnd);
    // The proposed span covers twelve months, counting both ends, and begins next month: opened in
    // March, it runs from April to March of the following year.
    CDateTime start = CDateTime::GetCurrentTime().DatePart();
    AddMonthsToDate(start, 1, true);
    CDateTime end = start;
    AddMonthsToDate(end, 11, false);
    m_start->SetDate(start);
    m_end->SetDate(end);
    m_cash->SetValue(0, 2);
    m_increase->SetValue(0, 2);
    m_payPeriods->SetValue(0, 0);
    m_pay->SetValue(0, 2);

    // Each entry carries its type code as data. Load and SaveFields work with these codes, so the
    // order of the entries can change without affecting stored items; only the default, position
    // 0, depends on it.
    m_type->ResetContent();
    for (const auto& [text, data] : {std::pair{u"日常收入", HomeBudgetType::Income}, std::pair{u"日常支出", HomeBudgetType::Expense},
                                     std::pair{u"通货膨胀率（CPI）", HomeBudgetType::Inflation}})
        m_type->AddItem(QString::fromUtf16(text), quint32(data));
    m_increaseType->ResetContent();
    // The data 0 and 1 are what is stored as IncreaseType, and OnIncreaseTypeChanged tests for 1.
    // The list must be filled before OnTypeChanged runs, since that selects the entry with data 1
    // for an income.
    m_increaseType->AddItem(QStringLiteral("固定金额"), 0);
    m_increaseType->AddItem(QStringLiteral("百分比"), 1);
    FillFrequencies(m_payFrequency, HomeBudgetFrequency::Monthly);
    m_type->SetCurSel(0);
    OnTypeChanged();

    if (m_edit) {
        m_saveAndNew->hide();
        m_ok->setText(QStringLiteral("确定(&O)"));
        Load();
    }
    Relayout();
    BuildNavigationList();
    m_content->setFocus();
}

// Refilling drops the earlier choice. For this reason Load selects the stored frequency after
// OnTypeChanged, which comes through here, and not before it.
void CBudgetHomeInput::FillFrequencies(CComboEx* combo, int chosen)
{
    combo->ResetContent();
    for (const int code : {HomeBudgetFrequency::Monthly, HomeBudgetFrequency::Quarterly, HomeBudgetFrequency::Yearly})
        combo->AddItem(GetFrequencyName(code), quint32(code));
    combo->SelectByDataOr(quint32(chosen), 0);
}

// Fills the widgets from the stored item named by m_item.BudgetID. The type goes first, because
// OnTypeChanged rebuilds the frequency and amount lists and would wipe selections made earlier.
// m_item itself is not filled here; SaveFields builds it anew from the widgets.
void CBudgetHomeInput::Load()
{
    HomeBudgetItem item;
    if (!HomeBudgetStore::Load(m_item.BudgetID, &item))
        return;
    m_content->setText(item.Content);
    m_type->SelectByData(quint32(item.TypeID));
    OnTypeChanged();
    m_frequency->SelectByData(quint32(item.CashFrequency));
    // An item without a start gets a disabled field, which SaveFields reads back as "no date". The
    // end works the same way.
    SetDateEnabled(m_start, m_startButton, item.HasStart());
    if (item.HasStart())
        m_start->SetDate(item.StartDate);
    SetDateEnabled(m_end, m_endButton, item.HasEnd());
    if (item.HasEnd())
        m_end->SetDate(item.EndDate);
    m_cashType->SelectByData(quint32(item.CashType));
    // The handler switches the amount field between amount and percentage, so it runs before the
    // value is put in. The growth value below follows the same order.
    OnCashTypeChanged();
    m_cash->SetValue(item.Cash, 2);
    m_increaseFrequency->SelectByData(quint32(item.IncreaseFrequency));
    m_increaseType->SelectByData(quint32(item.IncreaseType));
    OnIncreaseTypeChanged();
    m_increase->SetValue(item.Increase, 2);
    m_payFrequency->SelectByData(quint32(item.PayFrequency));
    m_payPeriods->SetValue(double(item.PayPeriods), 0);
    m_pay->SetValue(item.Pay, 2);
}

// Rebuilds everything that depends on the type, so an earlier choice of frequency or amount type
// is lost. It runs on the user's choice, once at the start, and from Load before the stored values
// are selected.
void CBudgetHomeInput::OnTypeChanged()
{
    quint32 type = HomeBudgetType::Income;
    m_type->GetCurSelData(&type);
    m_cashType->ResetContent();
    if (type == HomeBudgetType::Inflation) {
        FillFrequencies(m_frequency, HomeBudgetFrequency::Yearly);
        m_cashType->AddItem(QStringLiteral("同比（基于去年同期）增长"), HomeBudgetCash::Rate);
        m_cashType->SetCurSel(0);
    } else {
        FillFrequencies(m_frequency, HomeBudgetFrequency::Monthly);
        m_cashType->AddItem(QStringLiteral("固定金额"), HomeBudgetCash::Fixed);
        m_cashType->AddItem(QStringLiteral("前12个月平均收入的百分比"), HomeBudgetCash::IncomeShare);
        // An expense starts with the second entry, the share of the income; an income starts with
        // the fixed amount.
        m_cashType->SetCurSel(type == HomeBudgetType::Expense ? 1 : 0);
    }
    // "前12个月平均收入的百分比" is wider than the column's field: the box grows to its texts,
    // into the gap before the next column's label.
    m_cashType->resize(qMax(kFieldWidth, m_cashType->minimumSizeHint().width()), m_cashType->height());
    // Growth applies to an income and is proposed as a yearly percentage. For the other types the
    // selections stay as they were, behind hidden rows.
    if (type == HomeBudgetType::Income) {
        FillFrequencies(m_increaseFrequency, HomeBudgetFrequency::Yearly);
        m_increaseType->SelectByData(1);
    }
    const bool growth = type == HomeBudgetType::Income;
    for (const QList<QWidget*>& row : m_growthRow) {
        for (QWidget* w : row)
            w->setVisible(growth);
    }
    for (const QList<QWidget*>& row : m_repayRow) {
        for (QWidget* w : row)
            w->setVisible(false);
    }
    // The amount lists may now have another selection, so labels and percent modes are set again.
    // Relayout comes last, as it counts the rows by their visibility.
    OnCashTypeChanged();
    OnIncreaseTypeChanged();
    Relayout();
}

// Both the rate and the share of the income count as percentages. In that mode the value is
// handled as a fraction: SaveFields compares it with -1.0 for a fall of 100 %.
void CBudgetHomeInput::OnCashTypeChanged()
{
    quint32 cashType = HomeBudgetCash::Fixed;
    m_cashType->GetCurSelData(&cashType);
    const bool percent = cashType != HomeBudgetCash::Fixed;
    m_cashLabel->setText(percent ? QStringLiteral("百 分 比：") : QStringLiteral("金    额："));
    m_cash->SetPercentMode(percent);
}

void CBudgetHomeInput::OnIncreaseTypeChanged()
{
    quint32 increaseType = 0;
    m_increaseType->GetCurSelData(&increaseType);
    const bool percent = increaseType == 1;
    m_increaseLabel->setText(percent ? QStringLiteral("百 分 比：") : QStringLiteral("金    额："));
    m_increase->SetPercentMode(percent);
}

// isHidden is used because isVisible would be false for as long as the dialog itself is not on
// screen, and Relayout already needs the answer during setup. One widget can speak for both rows,
// since OnTypeChanged switches them together.
bool CBudgetHomeInput::GrowthRowsShown() const
{
    return !m_increase->isHidden();
}

bool CBudgetHomeInput::RepaymentRowsShown() const
{
    return !m_pay->isHidden();
}

void CBudgetHomeInput::Relayout()
{
    // The hidden rows go; the buttons and the window's foot move up by their height.
    const int rows = kBaseRows + (GrowthRowsShown() ? 2 : 0) + (RepaymentRowsShown() ? 2 : 0);
    // With the growth rows there are 6 rows: the buttons stand at 14 + 6 * 32 + 10 = 216 and the
    // window is 216 + 28 + 14 = 258 high. With the 4 base rows alone these become 152 and 194.
    const int buttonsTop = kTop + rows * m_rowHeight + 10;
    for (CButtonST* b : {m_saveAndNew, m_ok, m_cancel})
        b->move(b->x(), buttonsTop);
    // In change mode the save-and-new button is hidden, so it is left out of the centring and
    // takes up no space in the row.
    if (m_edit)
        CenterControlRow({m_ok, m_cancel}, 100 - kButtonWidth / 2);
    else
        CenterControlRow({m_saveAndNew, m_ok, m_cancel}, 60 - kButtonWidth / 2);
    setFixedSize(kWidth, buttonsTop + kButtonHeight + 14);
}

// The enabled state is the sole record of whether the item has this date, and the icon has to
// follow it. Changing the field alone would leave the button showing the wrong state.
void CBudgetHomeInput::SetDateEnabled(CDateEditEx* field, CButtonST* button, bool enabled)
{
    field->setEnabled(enabled);
    SetupButton(button, enabled ? kDateButtonIconOn : kDateButtonIconOff, 212);
}

void CBudgetHomeInput::ToggleDate(CDateEditEx* field, CButtonST* button)
{
    SetDateEnabled(field, button, !field->isEnabled());
}

// Collects into a local item and replaces m_item at the very end, so a refused field leaves the
// previous m_item as it was. The first failing check ends the run, and the user deals with one
// problem at a time.
bool CBudgetHomeInput::SaveFields()
{
    // Returns false so that each check can refuse in a single statement. Widgets that are not a
    // QLineEdit just receive the focus.
    const auto refuse = [this](int textId, QWidget* focus) {
        OwnMessageBoxId(textId, 552, MB_ICONINFORMATION, this);
        focus->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(focus))
            edit->selectAll(); // retyping replaces the refused value
        return false;
    };
    HomeBudgetItem item;
    // The new item starts empty, so the ID has to be carried over; without it a changed item would
    // reach the saver as a new one.
    item.BudgetID = m_item.BudgetID;
    // Trimming comes before the test, so a description made of blanks is refused like an empty
    // one.
    item.Content = m_content->text().trimmed();
    if (item.Content.isEmpty())
        return refuse(217, m_content);
    quint32 data = 0;
    m_type->GetCurSelData(&data);
    item.TypeID = int(data);
    m_frequency->GetCurSelData(&data);
    item.CashFrequency = int(data);
    // A typed year before 1900 is refused, not taken as "no date".
    CDateTime start;
    CDateTime end;
    if ((m_start->isEnabled() && !TakeDate(m_start, &start)) || (m_end->isEnabled() && !TakeDate(m_end, &end)))
        return false;
    // The invalid date stands for "no date". The time part is dropped so that the comparison below
    // works on days; equal start and end dates pass it.
    item.StartDate = m_start->isEnabled() ? start.DatePart() : CDateTime::Invalid();
    item.EndDate = m_end->isEnabled() ? end.DatePart() : CDateTime::Invalid();
    if (item.HasStart() && item.HasEnd() && item.EndDate < item.StartDate)
        return refuse(216, m_start);
    m_cashType->GetCurSelData(&data);
    item.CashType = int(data);
    item.Cash = m_cash->GetValue();
    // A rate may fall (deflation) but not by 100 % or more, which would make every later price
    // infinite; an amount or a share of the income is above 0.
    if (item.TypeID == HomeBudgetType::Inflation ? std::fabs(item.Cash) < 1e-7 : item.Cash < 1e-7)
        return refuse(597, m_cash);
    // A rate of -0.05 passes both tests, while -1.0 is refused here. The limit 1e-7 above treats
    // tiny remainders of rounding as zero.
    if (item.TypeID == HomeBudgetType::Inflation && item.Cash <= -1.0)
        return refuse(45351, m_cash);
    // Hidden growth fields may still hold values from a type chosen earlier. Skipping them leaves
    // the item's initial values in place.
    if (GrowthRowsShown()) {
        m_increaseFrequency->GetCurSelData(&data);
        item.IncreaseFrequency = int(data);
        m_increaseType->GetCurSelData(&data);
        item.IncreaseType = int(data);
        item.Increase = m_increase->GetValue();
    }
    if (RepaymentRowsShown()) {
        m_payFrequency->GetCurSelData(&data);
        item.PayFrequency = int(data);
        item.PayPeriods = long(m_payPeriods->GetValue());
        item.Pay = m_pay->GetValue();
    }
    m_item = item;
    return true;
}

// The saver sees an item only after SaveFields has accepted it. Without a saver the taken fields
// count as stored, and the caller finds them in m_item.
bool CBudgetHomeInput::Store()
{
    return SaveFields() && (!m_saver || m_saver(m_item));
}

void CBudgetHomeInput::OnSaveAndNew()
{
    if (!SaveFields() || (m_saver && !m_saver(m_item)))
        return;
    // The saver may have put the new ID into m_item. It is cleared so that the next save is again
    // a new item and does not carry the ID of the one just written.
    m_item.BudgetID = 0;
    // The amount is the one field cleared, and as SaveFields refuses zero it has to be entered
    // again. Description, type and dates stay as a starting point for the next item.
    m_cash->SetValue(0, 2);
    m_content->setFocus();
    OwnMessageBoxId(134, 0, MB_ICONINFORMATION, this);
}
