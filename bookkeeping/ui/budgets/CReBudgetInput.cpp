/*
 * Enters or changes the budget of one month, quarter or year, for income or expense, as one amount
 * per item. The constructor places the controls; OnInitDialog fills them and, when changing, loads
 * the budget of m_code, which must be set by then. The typed amounts live only in the texts of the
 * list's second column: Amounts reads them back, and the total line, the zero check and the store
 * all go through it. Both save buttons end in Save, which leaves the saved code in m_code.
 */
#include "CReBudgetInput.h"

#include "bookkeeping/BudgetListRules.h"
#include "bookkeeping/BudgetPeriod.h"
#include "bookkeeping/BudgetStore.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ItemTypes.h"
#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dates/DateEditModel.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/fields/CComboEx.h"
#include "controls/lists/CListWnd.h"
#include "shell/FrameListLook.h"

#include <QLabel>
#include <QSpinBox>
#include <cmath>

namespace {
constexpr int kWidth = 380;
constexpr int kListTop = 50;
constexpr int kListHeight = 260;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 28;
// Totals add texts of two decimals, so one that is not zero is at least 0.01; the tolerance only
// absorbs floating-point residue, such as 0.1 + 0.2 - 0.3 giving about 5.6e-17.
constexpr double kZero = 1e-7;

// The list's amount cell: editable, on a light green ground.
ListCellStyle amountStyle()
{
    ListCellStyle style;
    style.back = 0xB4FFC8;
    return style;
}
} // namespace

CReBudgetInput::CReBudgetInput(bool income, bool edit, QWidget* panel)
    : COwnDialog(panel),
      m_income(income),
      m_edit(edit),
      m_kindCombo(new CComboEx(this)),
      m_month(new CDateEditEx(this)),
      m_year(new QSpinBox(this)),
      m_yearLabel(new QLabel(QStringLiteral("年"), this)),
      m_quarter(new CComboEx(this)),
      m_list(new CListWnd(this)),
      m_total(new QLabel(this)),
      m_saveAndNew(new CButtonST(QStringLiteral("保存新增(&A)"), this)),
      m_ok(new CButtonST(QStringLiteral("保存退出(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    setObjectName(QStringLiteral("752"));
    m_kindCombo->setObjectName(QStringLiteral("1102"));
    m_month->setObjectName(QStringLiteral("1171"));
    m_year->setObjectName(QStringLiteral("1072"));
    m_quarter->setObjectName(QStringLiteral("1103"));
    m_total->setObjectName(QStringLiteral("1144"));
    m_saveAndNew->setObjectName(QStringLiteral("787"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    // Every year can be typed, so that an early one is refused at OK instead of silently put back.
    m_year->setRange(0, 9999);

    auto* kindLabel = new QLabel(QStringLiteral("预算类型："), this);
    kindLabel->setGeometry(12, 14, 70, 22);
    m_kindCombo->setGeometry(82, 12, 90, 24);
    // The month and year fields share one place; OnKindChanged shows one or the other, never both.
    m_month->setGeometry(180, 12, 108, 24);
    m_year->setGeometry(180, 12, 62, 24);
    m_yearLabel->setGeometry(244, 14, 16, 22);
    // The quarter sits beside the year.
    m_quarter->setGeometry(262, 12, 100, 24);
    // The item list fills the client area above the buttons.
    m_list->setGeometry(12, kListTop, kWidth - 24, kListHeight);
    m_total->setGeometry(12, kListTop + kListHeight + 6, kWidth - 24, 20);
    const int buttonsTop = kListTop + kListHeight + 34;
    // Three buttons leave 380 - 270 = 110, so gaps of 27 put them at 27, 144 and 261.
    const int gap = (kWidth - 3 * kButtonWidth) / 4;
    m_saveAndNew->setGeometry(gap, buttonsTop, kButtonWidth, kButtonHeight);
    m_ok->setGeometry(2 * gap + kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight);
    m_cancel->setGeometry(3 * gap + 2 * kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight);
    setFixedSize(kWidth, buttonsTop + kButtonHeight + 12);
    for (CButtonST* b : {m_saveAndNew, m_ok, m_cancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(m_saveAndNew, &CButtonST::clicked, this, &CReBudgetInput::OnSaveAndNew);
    connect(m_ok, &CButtonST::clicked, this, &CReBudgetInput::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CReBudgetInput::reject);
    connect(m_kindCombo, &CComboEx::selectionCommitted, this, &CReBudgetInput::OnKindChanged);
    // Brings a stored edit to two decimals, so 12.5 becomes 12.50. Amounts later reads this text,
    // so the rounded figure is what gets saved, and the total has to be renewed after the text is
    // set.
    connect(m_list, &CListWnd::editStored, this, [this](int row, int col, const QString& text) {
        m_list->SetItemText(row, col, QString::asprintf("%.2f", text.trimmed().toDouble()));
        UpdateTotal();
    });
}

void CReBudgetInput::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_saveAndNew, 699, 0);
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    setWindowTitle(m_income ? QStringLiteral("收入预算") : QStringLiteral("支出预算"));

    m_kindCombo->ResetContent();
    for (const auto& [text, data] : {std::pair{u"月份预算", BudgetPeriod::Month}, std::pair{u"季度预算", BudgetPeriod::Quarter},
                                     std::pair{u"年度预算", BudgetPeriod::Year}})
        m_kindCombo->AddItem(QString::fromUtf16(text), quint32(data));
    m_quarter->ResetContent();
    int q = 0;
    for (const char16_t* text : {u"第一季度", u"第二季度", u"第三季度", u"第四季度"})
        m_quarter->AddItem(QString::fromUtf16(text), quint32(q++));
    const CDateTime today = CDateTime::GetCurrentTime();
    m_year->setValue(today.GetYear());
    m_month->SetFormat(false, true, true, false);
    m_month->SetDate(today.DatePart());
    // Positions count from 0: August gives (8 - 1) / 3 = 2, the third quarter.
    m_quarter->SetCurSel((today.GetMonth() - 1) / 3);

    m_list->SetBorderStyle(6);
    ApplyFrameListLook(m_list, parentWidget(), &m_font);
    m_list->SetColumnCount(2, false, false);
    m_list->SetColumn(0, 120, QStringLiteral("科目"));
    m_list->SetColumn(1, 120, QStringLiteral("预算金额"), ListColumn::Right, true, ListColumn::Numeric);
    const int itemType = m_income ? ItemType::Income : ItemType::Expense;
    // Each row carries its item code as data, by which loading and Amounts match figures to items.
    // An item left alone goes to the store as 0.
    for (int i = 0, n = CountItemsOfType(itemType, true); i < n; ++i) {
        const QString itemNo = GetItemOfTypeAt(itemType, i, true);
        const int row = m_list->AddItem();
        m_list->SetItemData(row, itemNo);
        m_list->SetItemText(row, 0, GetItemName(itemNo));
        m_list->SetItemText(row, 1, QStringLiteral("0.00"));
    }
    m_list->SetEditableCallback([](CListWnd*, int, int col) { return col == 1; });
    // Returning 0 refuses the text after the message; 1 lets it through.
    m_list->SetValidateCallback([this](CListWnd*, int, int col, const QString& text) {
        if (col != 1)
            return 1;
        if (ParseBudgetAmount(text))
            return 1;
        OwnMessageBoxId(162, 0, MB_ICONSTOP, this);
        return 0;
    });
    // Static because the callback hands the list a pointer to it, which must outlive this call.
    static const ListCellStyle amount = amountStyle();
    m_list->SetCellColorCallback([](CListWnd*, int, int col) { return col == 1 ? &amount : nullptr; });

    m_kind = BudgetPeriod::Month;
    // Changing needs both the flag and a code; with code 0 the dialog opens as for a new month
    // budget.
    if (m_edit && m_code != 0) {
        const BudgetFigures budget = BudgetStore::LoadPeriod(m_income ? BudgetSide::Income : BudgetSide::Expense, m_code);
        for (int row = 0; row < m_list->GetItemCount(); ++row) {
            const auto it = budget.items.constFind(m_list->GetItemData(row));
            // Items without a figure in the loaded budget keep their 0.00.
            if (it != budget.items.constEnd())
                m_list->SetItemText(row, 1, QString::asprintf("%.2f", it.value()));
        }
        m_kind = BudgetPeriod::ClassOf(m_code);
        const int year = BudgetPeriod::YearOf(m_code);
        m_year->setValue(year);
        // PartOf counts quarters from 1 and the combo from 0, so the third quarter selects
        // position 2. A year budget has no part to set.
        if (m_kind == BudgetPeriod::Month)
            m_month->SetDate(CDateTime(year, BudgetPeriod::PartOf(m_code), 1));
        else if (m_kind == BudgetPeriod::Quarter)
            m_quarter->SetCurSel(BudgetPeriod::PartOf(m_code) - 1);
        m_saveAndNew->hide();
        m_ok->setText(QStringLiteral("确定(&O)"));
        CenterControlRow({m_ok, m_cancel}, 100 - kButtonWidth);
    }
    // Selected by position, while OnKindChanged reads the entry's data back into m_kind, so the
    // entries must stand in the order of the BudgetPeriod values. The explicit call then shows the
    // fields that fit the starting kind.
    m_kindCombo->SetCurSel(m_kind);
    OnKindChanged();
    m_list->Refresh();
    UpdateTotal();
    BuildNavigationList();
}

void CReBudgetInput::OnKindChanged()
{
    quint32 data = 0;
    // With nothing selected the kind stays as it was.
    if (m_kindCombo->GetCurSelData(&data))
        m_kind = int(data);
    m_month->setVisible(m_kind == BudgetPeriod::Month);
    m_year->setVisible(m_kind != BudgetPeriod::Month);
    m_yearLabel->setVisible(m_kind != BudgetPeriod::Month);
    m_quarter->setVisible(m_kind == BudgetPeriod::Quarter);
}

QList<QPair<QString, double>> CReBudgetInput::Amounts() const
{
    QList<QPair<QString, double>> amounts;
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        amounts.append({m_list->GetItemData(row), m_list->GetItemText(row, 1).toDouble()});
    return amounts;
}

double CReBudgetInput::Total() const
{
    double total = 0.0;
    for (const auto& amount : Amounts())
        total += amount.second;
    return total;
}

void CReBudgetInput::UpdateTotal()
{
    m_total->setText(QStringLiteral("预算金额累计：") + QString::asprintf("%.2f", Total()));
}

// Takes the year from the date for a month budget and from the year box otherwise. When the field
// is refused, code is left untouched.
bool CReBudgetInput::TakePeriod(int* code)
{
    // Today's month goes along for a quarter or year budget, just as the selected quarter goes
    // along for a month budget; Code gets the kind as well. The quarter data count from 0, so the
    // second quarter's 1 is passed as 2.
    CDateTime month = CDateTime::GetCurrentTime();
    int year = 0;
    if (m_kind == BudgetPeriod::Month) {
        if (!TakeDate(m_month, &month))
            return false;
        year = month.GetYear();
    } else if (!TakeYear(m_year, &year)) {
        return false;
    }
    quint32 quarter = 0;
    m_quarter->GetCurSelData(&quarter);
    *code = BudgetPeriod::Code(BudgetPeriod::Class(m_kind), year, month.GetMonth(), int(quarter) + 1);
    return true;
}

// The refusals come before the write: a cell edit that cannot end, a zero total, a refused period,
// an overwrite not confirmed. Any of them, or a failed write, leaves m_code as it was.
bool CReBudgetInput::Save()
{
    if (!m_list->EndEdit())
        return false;
    if (std::fabs(Total()) < kZero) {
        OwnMessageBoxId(163, 0, MB_ICONSTOP, this);
        return false;
    }
    const int side = m_income ? BudgetSide::Income : BudgetSide::Expense;
    int code = 0;
    if (!TakePeriod(&code))
        return false;
    // A budget changed within its own period would find itself in the store, so the overwrite
    // question is kept for new budgets and for those moved to another period.
    const bool keepsCode = m_edit && code == m_code;
    if (!keepsCode && BudgetStore::Exists(side, code)
        && OwnMessageBoxId(161, 0, MB_YESNO | MB_ICONQUESTION, this) != IDYES)
        return false;
    // When changing, the old code goes along with the new one, as the period itself may have been
    // changed; 0 marks a new budget.
    if (!BudgetStore::Save(side, m_edit ? m_code : 0, code, Amounts()))
        return false;
    m_code = code;
    return true;
}

bool CReBudgetInput::Store()
{
    return Save();
}

// The period and amounts stay as typed, so pressing again for the same period meets the overwrite
// question. For a new budget Save passes 0 as the old code each time, though m_code holds the last
// one saved; choosing another period therefore adds a budget and does not move the last.
void CReBudgetInput::OnSaveAndNew()
{
    if (!Save())
        return;
    // Sent before the message box, so a directly connected receiver has run by the time the user
    // closes the message.
    emit budgetSaved(m_code);
    OwnMessageBoxId(134, 0, MB_ICONINFORMATION, this);
}
