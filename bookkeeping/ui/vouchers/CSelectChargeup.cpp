/*
 * Asks for the criteria of a ledger search: description text, period and amount, each switched on
 * by its own check box. The constructor creates and places the controls, OnInitDialog fills in the
 * start values, and UpdateControls derives enabling, labels and dialog height from the boxes and
 * radio buttons after each change. Store collects the input through Entered, checks it and writes
 * it to the caller's SearchCriteria only when all checks have passed.
 */
#include "CSelectChargeup.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/fields/CNumberEdit.h"
#include "controls/fields/WholeCharacters.h"
#include "foundation/paint/DialogUnits.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

constexpr int kCaptionError = 552;
// Dialog units: the width of the dialog, and the rows that one amount or two take.
constexpr int kWidth = 189;
// Added to the amount group, the button row and the dialog height while "between" is chosen. The
// group then ends at 111 + 49 + 22 = 182, below the second amount field (162 to 175) and above the
// buttons at 165 + 22 = 187.
constexpr int kAmountRow = 22;
constexpr int kAmountGroupHeight = 49;
constexpr int kButtonsTop = 165;
constexpr int kButtonHeight = 16;
constexpr int kBottomMargin = 8;

} // namespace

// The controls have the dialog as parent, so Qt deletes them with it. `out` is not owned and may
// be null; otherwise it must outlive the dialog, because Store writes through it.
CSelectChargeup::CSelectChargeup(int view, SearchCriteria* out, QWidget* parent)
    : COwnDialog(parent),
      m_view(view),
      m_out(out),
      m_contentBox(new QCheckBox(QStringLiteral("记账说明中包含"), this)),
      m_content(new QLineEdit(this)),
      m_timeBox(new QCheckBox(QStringLiteral("记账时间"), this)),
      m_timeGroup(new QGroupBox(this)),
      m_start(new CDateEditEx(this)),
      m_end(new CDateEditEx(this)),
      m_amountBox(new QCheckBox(QStringLiteral("记账金额"), this)),
      m_amountGroup(new QGroupBox(this)),
      m_comparisons(new QButtonGroup(this)),
      m_amount1Label(nullptr),
      m_amount1(new CNumberEdit(false, this)),
      m_amount2Label(nullptr),
      m_amount2(new CNumberEdit(false, this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    setObjectName(QStringLiteral("541"));
    setWindowTitle(QStringLiteral("记账数据查找"));

    // The group boxes first, so the fields they frame lie above them.
    m_timeGroup->setObjectName(QString::number(TimeGroupId));
    place(m_timeGroup, 8, 39, 173, 58);
    m_amountGroup->setObjectName(QString::number(AmountGroupId));
    place(m_amountGroup, 8, 111, 173, kAmountGroupHeight);
    m_timeGroup->lower();
    m_amountGroup->lower();

    m_contentBox->setObjectName(QString::number(ContentBoxId));
    place(m_contentBox, 7, 11, 72, 12);
    m_content->setObjectName(QString::number(ContentId));
    LimitWholeCharacters(m_content, ContentLength);
    place(m_content, 81, 10, 100, 13);

    m_timeBox->setObjectName(QString::number(TimeBoxId));
    place(m_timeBox, 7, 31, 72, 12);
    place(label(StartLabelId, QStringLiteral("起始时间：")), 33, 52, 46, 12);
    place(label(EndLabelId, QStringLiteral("终止时间：")), 33, 74, 46, 12);
    m_start->setObjectName(QString::number(StartId));
    place(m_start, 81, 51, 90, 13);
    m_end->setObjectName(QString::number(EndId));
    place(m_end, 81, 73, 90, 13);

    m_amountBox->setObjectName(QString::number(AmountBoxId));
    place(m_amountBox, 7, 104, 72, 12);
    // The position in this array is the button id that comparison() returns, so the order must
    // agree with the Amount constants. The buttons start at 20, 60, 100 and 140 units, and the
    // last ends at 176, inside the group's right edge of 181.
    const char* const radioTexts[4] = {"等于", "大于", "小于", "介于"};
    for (int i = 0; i < 4; ++i) {
        m_radios[i] = new QRadioButton(QString::fromUtf8(radioTexts[i]), this);
        m_radios[i]->setObjectName(QString::number(EqualId + i));
        place(m_radios[i], 20 + 40 * i, 123, 36, 12);
        m_comparisons->addButton(m_radios[i], i);
    }
    m_amount1Label = label(Amount1LabelId, QStringLiteral("金额等于"));
    place(m_amount1Label, 33, 141, 46, 12);
    m_amount1->setObjectName(QString::number(Amount1Id));
    place(m_amount1, 81, 140, 90, 13);
    m_amount2Label = label(Amount2LabelId, QStringLiteral("金额小于"));
    place(m_amount2Label, 33, 163, 46, 12);
    m_amount2->setObjectName(QString::number(Amount2Id));
    place(m_amount2, 81, 162, 90, 13);

    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_ok->setAutoDefault(false);
    m_cancel->setAutoDefault(false);

    // What the dialog starts with: the description criterion alone, "equal".
    m_contentBox->setChecked(true);
    // The boxes and this button are set before the signals are connected, so the start state
    // triggers no updates; the one call at the end of the constructor covers it.
    m_radios[AmountEqual]->setChecked(true);
    for (QCheckBox* box : {m_contentBox, m_timeBox, m_amountBox})
        connect(box, &QCheckBox::toggled, this, &CSelectChargeup::UpdateControls);
    // Changing the choice toggles two buttons, one off and one on. Reacting to the second alone
    // avoids laying out the dialog twice.
    connect(m_comparisons, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            UpdateControls();
    });
    connect(m_ok, &CButtonST::clicked, this, &CSelectChargeup::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CSelectChargeup::reject);
    UpdateControls();
}

QLabel* CSelectChargeup::label(int id, const QString& text)
{
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::number(id));
    return l;
}

// Takes dialog units and converts them with the dialog's current font, so the layout scales with
// the text.
void CSelectChargeup::place(QWidget* widget, int x, int y, int width, int height)
{
    widget->setGeometry(DialogUnits(font()).toPixels(x, y, width, height));
}

// QButtonGroup reports -1 when nothing is checked; that counts as "equal", so callers always get a
// usable comparison.
int CSelectChargeup::comparison() const
{
    const int id = m_comparisons->checkedId();
    return id < 0 ? AmountEqual : id;
}

void CSelectChargeup::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    // The period starts as the current month up to today: on 17 March it runs from 1 March to 17
    // March. The dates are filled in even though the time box is still off.
    const CDateTime today = CDateTime::GetCurrentTime().DatePart();
    m_start->SetDate(CDateTime(today.GetYear(), today.GetMonth(), 1));
    m_end->SetDate(today);
    m_amount1->SetValue(0.0, 2);
    m_amount2->SetValue(0.0, 2);
    UpdateControls();
    BuildNavigationList();
    m_content->setFocus();
}

// Works everything out anew from the check boxes and radio buttons and keeps no state of its own,
// so it can be called at any time and repeatedly.
void CSelectChargeup::UpdateControls()
{
    const bool useAmount = m_amountBox->isChecked();
    const bool useTime = m_timeBox->isChecked();
    m_content->setEnabled(m_contentBox->isChecked());
    m_start->setEnabled(useTime);
    m_end->setEnabled(useTime);
    for (QRadioButton* radio : m_radios)
        radio->setEnabled(useAmount);
    m_amount1->setEnabled(useAmount);
    m_amount2->setEnabled(useAmount);

    // With "between" the first amount is the lower bound and the second the upper one.
    const int how = comparison();
    const bool between = how == AmountBetween;
    // "Greater" and "between" share the last label, because in both the first amount is a lower
    // bound.
    m_amount1Label->setText(how == AmountLess ? QStringLiteral("金额小于")
                            : how == AmountEqual ? QStringLiteral("金额等于")
                                                 : QStringLiteral("金额大于"));
    m_amount2Label->setVisible(between);
    m_amount2->setVisible(between);

    // The dialog is 165 + 16 + 8 = 189 units high, or 211 with the second amount row.
    const int grow = between ? kAmountRow : 0;
    place(m_amountGroup, 8, 111, 173, kAmountGroupHeight + grow);
    place(m_ok, 27, kButtonsTop + grow, 56, kButtonHeight);
    place(m_cancel, 105, kButtonsTop + grow, 56, kButtonHeight);
    // The dialog keeps its place and width.
    const QSize size = DialogUnits(font()).toPixels(0, 0, kWidth, kButtonsTop + grow + kButtonHeight + kBottomMargin).size();
    setFixedSize(size);
    // The second amount field may just have been shown or hidden, so the list is built after
    // visibility and enabling are settled.
    BuildNavigationList();
}

// Reads the controls without checking them. Dates and amounts are left out, as Store adds them
// only for the criteria in use.
SearchCriteria CSelectChargeup::Entered() const
{
    SearchCriteria c;
    c.view = m_view;
    c.useContent = m_contentBox->isChecked();
    c.content = m_content->text();
    c.useTime = m_timeBox->isChecked();
    c.useAmount = m_amountBox->isChecked();
    c.comparison = comparison();
    return c;
}

// Works on a local copy, so a failed check returns false with the caller's criteria unchanged. The
// dates come before the amounts, because the search for a match needs the complete criteria.
bool CSelectChargeup::Store()
{
    SearchCriteria c = Entered();
    // Only a text of length zero is refused; spaces are not trimmed and count as content.
    if (c.useContent && c.content.isEmpty()) {
        OwnMessageBoxId(705, kCaptionError, MB_ICONINFORMATION, this);
        m_content->setFocus();
        return false;
    }
    // Switching the box off disables the field but keeps its text, which must not travel along in
    // the criteria.
    if (!c.useContent)
        c.content.clear();
    if (c.useTime) {
        // The end date is not looked at when the start date fails, so the user deals with one
        // field at a time.
        if (!TakeDate(m_start, &c.startDay) || !TakeDate(m_end, &c.endDay))
            return false;
        // The time of day is dropped, leaving both limits as whole days.
        c.startDay = c.startDay.DatePart();
        c.endDay = c.endDay.DatePart();
    }
    if (c.useAmount) {
        c.amount1 = m_amount1->GetValue();
        c.amount2 = m_amount2->GetValue();
    }
    // Made once the other fields are final, since the ledger panel shows this text in its titles,
    // pane and printout.
    c.description = c.Describe();
    // An amount search must find something before the dialog closes.
    if (c.useAmount && !AnyVoucherMatches(m_view, c)) {
        // Searches without an amount skip this test and may therefore end in an empty list. Here
        // the dialog stays open with its input, so the amount can be corrected.
        OwnMessageBoxId(687, 0, MB_ICONINFORMATION, this);
        return false;
    }
    if (m_out)
        *m_out = c;
    return NoStore();
}
