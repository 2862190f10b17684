/*
 * Turns one field, one match type and one or two entered values into a search statement. A new
 * field refills the match types and then switches the value editors; a new match type only adjusts
 * the editors. No separate copy of the choice is kept: the field and the match are worked out from
 * the two combos each time they are needed. Store builds the condition from the visible editors,
 * tries the statement and fills the public result members only when a row was found.
 */
#include "CSelectAddress.h"

#include "pim/AddressCondition.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/fields/CComboEx.h"
#include "controls/fields/CNumberEdit.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/DBPack.h"
#include "foundation/text/StringTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStackedWidget>

namespace {
constexpr int Width = 273;
constexpr int LabelX = 18;
constexpr int FieldX = 92;
constexpr int FieldWidth = 160;
constexpr int RowHeight = 22;
// Rows 34 apart: the first two hold the field and the match type, the last two the values.
constexpr int RowY[] = {18, 52, 86, 120};
enum Page { TextPage = 0, NumberPage = 1, DatePage = 2 };

// "等于" -> "等    于：".
QString spreadLabel(const QString& word)
{
    // Only the first and last characters are kept, so this suits two-character words; an empty
    // word leaves just the gap and the colon.
    return word.left(1) + QStringLiteral("    ") + word.right(1) + QStringLiteral("：");
}
} // namespace

CSelectAddress::CSelectAddress(const AddressFieldList& fields, const PimSession& session, QWidget* parent)
    : COwnDialog(parent),
      m_fields(fields),
      m_session(session),
      m_field(new CComboEx(this)),
      m_match(new CComboEx(this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    setObjectName(QStringLiteral("591"));
    setWindowTitle(QStringLiteral("通讯录查找"));
    m_field->setObjectName(QStringLiteral("1005"));
    m_match->setObjectName(QStringLiteral("1006"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_ok->setDefault(true);

    auto* fieldLabel = new QLabel(QStringLiteral("项    目："), this);
    auto* matchLabel = new QLabel(QStringLiteral("匹配类型："), this);
    fieldLabel->setGeometry(LabelX, RowY[0], FieldX - LabelX, RowHeight);
    matchLabel->setGeometry(LabelX, RowY[1], FieldX - LabelX, RowHeight);
    m_field->setGeometry(FieldX, RowY[0], FieldWidth, RowHeight);
    m_match->setGeometry(FieldX, RowY[1], FieldWidth, RowHeight);
    // Both values get the full set of editors up front, so a change of field only switches pages
    // and creates no widgets.
    m_values[0] = makeValue(1142, 1158, 1160, 1169);
    m_values[1] = makeValue(1144, 1159, 1161, 1172);
    for (int v = 0; v < 2; ++v) {
        m_values[v].label->setGeometry(LabelX, RowY[2 + v], FieldX - LabelX, RowHeight);
        m_values[v].stack->setGeometry(FieldX, RowY[2 + v], FieldWidth, RowHeight);
    }

    // Hidden fields are left out, so a combo position is not an index into m_fields;
    // GetSelectedField goes by the caption instead.
    for (const AddressField& f : m_fields) {
        if (f.IsShown())
            m_field->AddString(f.DisplayName);
    }
    m_field->SetCurSel(0);
    // The match types come first, because UpdateValueControls asks isBetween, which reads the
    // match combo.
    connect(m_field, &CComboEx::selectionCommitted, this, [this] {
        FillMatchTypes();
        UpdateValueControls();
    });
    connect(m_match, &CComboEx::selectionCommitted, this, [this] { UpdateValueControls(); });
    connect(m_ok, &CButtonST::clicked, this, &QDialog::accept);
    connect(m_cancel, &CButtonST::clicked, this, &QDialog::reject);
    // The first fill is done by hand, in the same order as in the handler above.
    FillMatchTypes();
    UpdateValueControls();
}

CSelectAddress::ValueEditors CSelectAddress::makeValue(int labelId, int editId, int numberId, int dateId)
{
    ValueEditors v{new QLabel(this), new QStackedWidget(this), nullptr, nullptr, nullptr};
    v.label->setObjectName(QString::number(labelId));
    v.text = new QLineEdit(v.stack);
    v.text->setObjectName(QString::number(editId));
    v.number = new CNumberEdit(true, v.stack);
    v.number->setObjectName(QString::number(numberId));
    v.date = new CDateEditEx(v.stack);
    v.date->setObjectName(QString::number(dateId));
    // The pages must go in by ascending Page value, since valueText and Store compare the stack's
    // current index with these constants.
    v.stack->insertWidget(TextPage, v.text);
    v.stack->insertWidget(NumberPage, v.number);
    v.stack->insertWidget(DatePage, v.date);
    return v;
}

void CSelectAddress::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    m_field->setFocus();
}

// The pointer leads into m_fields, so it must not outlive the dialog. Null when nothing is
// selected or no shown field has the caption; with equal captions the first field is taken.
const AddressField* CSelectAddress::GetSelectedField() const
{
    QString caption;
    if (!m_field->GetCurSelText(caption))
        return nullptr;
    for (const AddressField& f : m_fields) {
        if (f.IsShown() && f.DisplayName == caption)
            return &f;
    }
    return nullptr;
}

bool CSelectAddress::isBetween() const
{
    const AddressField* f = GetSelectedField();
    return f && AddressMatchAt(f->ColType, m_match->GetCurSel()) == AddressMatch::Between;
}

// Keeps the position in the list, not the meaning of the match: position 2 stays 2 when the new
// type has five names, but falls back to 0 when it has two.
void CSelectAddress::FillMatchTypes()
{
    const AddressField* f = GetSelectedField();
    const int previous = m_match->GetCurSel();
    m_match->ResetContent();
    const QStringList names = AddressMatchNames(f ? f->ColType : AddressField::TextType);
    for (const QString& name : names)
        m_match->AddString(name);
    m_match->SetCurSel(previous >= 0 && previous < names.size() ? previous : 0);
}

void CSelectAddress::UpdateValueControls()
{
    const AddressField* f = GetSelectedField();
    // A category is entered as text whatever its column type, and so is a missing selection.
    const int type = f && !f->IsCategory() ? f->ColType : AddressField::TextType;
    const Page page = type == AddressField::DateType ? DatePage
        : type == AddressField::DecimalType          ? NumberPage
                                                     : TextPage;
    // Accepts an empty text and a lone minus, so that a number can be typed from its first
    // character.
    static const QRegularExpression digits(QStringLiteral("^-?\\d*$"));
    for (ValueEditors& v : m_values) {
        v.stack->setCurrentIndex(page);
        if (type == AddressField::IntType) {
            if (!v.text->validator())
                v.text->setValidator(new QRegularExpressionValidator(digits, v.text));
            // A validator checks new input, not text already present, so leftovers of a text field
            // are tested here: "12" stays, "abc" is cleared.
            if (!digits.match(v.text->text()).hasMatch())
                v.text->clear();
        } else if (v.text->validator()) {
            // Text and integer fields share this editor; with the validator left on, a text field
            // would take digits only.
            delete v.text->validator();
            v.text->setValidator(nullptr);
        }
        // Both dates are set to today each time this runs for a date field, so also when only the
        // match type changes.
        if (page == DatePage)
            v.date->SetDate(CDateTime::FromQDate(Clock::now().date()));
    }

    const bool between = isBetween();
    QString word;
    m_match->GetCurSelText(word);
    m_values[0].label->setText(between ? QStringLiteral("大    于：") : spreadLabel(word));
    m_values[1].label->setText(QStringLiteral("小    于："));
    m_values[1].label->setVisible(between);
    m_values[1].stack->setVisible(between);
    // The buttons go below the last visible row: with two values it ends at 120 + 22 = 142, with
    // one at 86 + 22 = 108.
    const int buttonsY = between ? 160 : 125;
    m_ok->setGeometry(36, buttonsY, 84, 30);
    m_cancel->setGeometry(153, buttonsY, 84, 30);
    // The inner height is 205 or 170; the buttons end at 190 or 155, which leaves 15 below them in
    // both layouts.
    setFixedSize(Width, between ? BetweenHeight - 30 : NormalHeight - 30); // the frame adds its title bar
}

QWidget* CSelectAddress::valueEditor(int value) const
{
    const ValueEditors& v = m_values[value == 2 ? 1 : 0];
    return v.stack->currentWidget();
}

// Reads the visible page only, so what was typed into another editor before a change of field
// never reaches the condition.
QString CSelectAddress::valueText(int value) const
{
    const ValueEditors& v = m_values[value == 2 ? 1 : 0];
    switch (v.stack->currentIndex()) {
    case DatePage: return v.date->GetText();
    case NumberPage: return v.number->text();
    default: return v.text->text();
    }
}

bool CSelectAddress::Store()
{
    const AddressField* f = GetSelectedField();
    if (!f)
        return false;
    // A date value follows the year rule of every date field.
    for (int value : {1, 2}) {
        // The second date is checked only when the match needs it. The parsed date is dropped, as
        // the condition takes the editor's text.
        const ValueEditors& v = m_values[value - 1];
        CDateTime date;
        if ((value == 1 || isBetween()) && v.stack->currentIndex() == DatePage && !TakeDate(v.date, &date))
            return false;
    }
    const AddressMatch match = AddressMatchAt(f->IsCategory() ? AddressField::TextType : f->ColType, m_match->GetCurSel());
    const AddressCondition condition = BuildAddressCondition(*f, match, valueText(1), isBetween() ? valueText(2) : QString());
    if (condition.errorId != 0) {
        // This text has a place for the field's name, so it is loaded and filled in here; the
        // other errors are shown by their number alone.
        if (condition.errorId == 38001)
            OwnMessageBox(LoadStringText(38001).replace(QLatin1String("%s"), f->DisplayName), QString(), MB_ICONINFORMATION, this);
        else
            OwnMessageBoxId(condition.errorId, 0, MB_ICONINFORMATION, this);
        valueEditor(condition.errorValue)->setFocus();
        return false;
    }
    const SqlStatement search = BuildAddressSearch(condition, m_session.ShareFilter(PimSession::AddressBook));
    CDBPack rs;
    // A trial run: only whether a first row exists matters, and the rows are not kept. A failed
    // query gets the same message as an empty result.
    if (!rs.Open(search) || rs.IsEOF()) {
        OwnMessageBoxId(687, 0, MB_ICONINFORMATION, this);
        return false;
    }
    // Set only after the trial run succeeded, so a refused attempt leaves the result members as
    // they were.
    m_strSQL = search;
    m_strDesc = condition.description;
    m_colName = f->ColName;
    return NoStore();
}
