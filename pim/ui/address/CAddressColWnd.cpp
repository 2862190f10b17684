/*
 * Builds and runs the editor's form in two stages: AddRow only collects fields, then CreateEditor
 * lays them out and makes their controls once. All rows must therefore be added before
 * CreateEditor. The typed getters and setters find a row by column name and check its type before
 * casting its control, so each relies on the control createRowControls chose for that type. For
 * date fields the radio pair and the date control are kept in step, whether the user or
 * SetDateValue changes the calendar. Key handling walks the rows in the order they were added.
 */
#include "CAddressColWnd.h"

#include "pim/AddressEditorLayout.h"
#include "pim/ui/AddressDateField.h"

#include "controls/fields/CComboEx.h"
#include "controls/fields/CNumberEdit.h"
#include "controls/dialogs/DialogTheme.h"
#include "controls/fields/WholeCharacters.h"
#include "foundation/paint/QtColor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>

namespace {
const QString CategoryColumn = QString::fromLatin1(AddressColumns::Category);
const QString NameColumn = QString::fromLatin1(AddressColumns::Name);

// Null when the control is of another class or not made yet.
QLineEdit* lineEdit(QWidget* control)
{
    return qobject_cast<QLineEdit*>(control);
}
} // namespace

AddressDateField* CAddressColWnd::Row::date() const
{
    return qobject_cast<AddressDateField*>(control);
}

CAddressColWnd::CAddressColWnd(QWidget* parent) : QScrollArea(parent), m_back(ThemeBackColor())
{
    setObjectName(QStringLiteral("2001"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The host keeps the size CreateEditor gives it; the scroll area does not stretch it to the
    // viewport.
    setWidgetResizable(false);
}

CAddressColWnd::~CAddressColWnd() = default;

// Makes no control. For a field that is not a date the flag field is dropped and the row keeps an
// empty one.
void CAddressColWnd::AddRow(const AddressField& field, const AddressField* flagField)
{
    Row row;
    row.field = field;
    if (flagField && field.ColType == AddressField::DateType)
        row.flagField = *flagField;
    m_rows.append(row);
}

// Needs only the order of the rows and which of them are dates, so it also works before the
// controls exist.
int CAddressColWnd::GetContentHeight() const
{
    QList<bool> dates;
    for (const Row& r : m_rows)
        dates.append(r.isDate());
    return AddressEditorLayout::ContentHeight(dates);
}

// Before the host exists the colour is only remembered; CreateEditor calls this again to apply it.
void CAddressColWnd::SetBkColor(COLORREF colour)
{
    m_back = colour;
    if (m_host) {
        QPalette p = m_host->palette();
        p.setColor(QPalette::Window, ToQColor(colour));
        m_host->setPalette(p);
    }
}

void CAddressColWnd::CreateEditor()
{
    if (m_host)
        return;
    // The height comes first because it decides the width. With a content height of 400 in a view
    // 300 high and 500 wide, a bar of 16 leaves 484 for the cells.
    const int content = GetContentHeight();
    // Room for the scroll bar when the rows do not fit.
    const int width = this->width() - (content > height() ? verticalScrollBar()->sizeHint().width() : 0);
    m_host = new QWidget;
    m_host->setObjectName(QStringLiteral("AddressEditorHost"));
    m_host->setAutoFillBackground(true);
    m_host->resize(width, content);
    SetBkColor(m_back);

    QList<bool> dates;
    for (const Row& r : m_rows)
        dates.append(r.isDate());
    // Returns one cell per row in the same order, so index i belongs to the same row in both
    // lists.
    const QList<EditorCell> cells = AddressEditorLayout::Place(dates, width);
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        m_rows[i].cell = cells[i].cell;
        m_rows[i].calendarCell = cells[i].calendarCell;
        createRowControls(m_rows[i]);
    }
    // The scroll area takes ownership of the host, and with it of the controls, which are the
    // host's children.
    setWidget(m_host);
    // One step of the scroll bar moves the form by one row.
    verticalScrollBar()->setSingleStep(AddressEditorLayout::RowHeight);
}

// Numbers are handed out in creation order and become the object names. A plain row takes two and
// a date row five: if the first row is a date it uses 200 to 204, and the next label gets 205.
void CAddressColWnd::createRowControls(Row& row)
{
    row.labelId = m_nextId++;
    row.controlId = m_nextId++;
    row.label = new QLabel(row.field.DisplayName + QStringLiteral("："), m_host);
    row.label->setObjectName(QString::number(row.labelId));
    row.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row.label->setGeometry(AddressEditorLayout::LabelRect(row.cell));

    QWidget* control = nullptr;
    // Tested before the type, so the category gets a combo box whatever its column type says.
    if (row.field.IsCategory()) {
        auto* combo = new CComboEx(m_host);
        combo->SetColors(m_back, ThemeButtonColor());
        control = combo;
    } else {
        switch (row.field.ColType) {
        case AddressField::TextType:
        case AddressField::MemoType: {
            auto* edit = new QLineEdit(m_host);
            // A length of 0 or less means no limit is set.
            if (row.field.ColLen > 0)
                LimitWholeCharacters(edit, row.field.ColLen);
            control = edit;
            break;
        }
        case AddressField::IntType: {
            auto* edit = new QLineEdit(QStringLiteral("0"), m_host);
            // Also accepts an empty text and a lone minus sign, otherwise a negative number could
            // not be typed from the start. GetIntValue turns those two down later.
            static const QRegularExpression digits(QStringLiteral("^-?\\d*$"));
            edit->setValidator(new QRegularExpressionValidator(digits, edit));
            control = edit;
            break;
        }
        case AddressField::DecimalType: {
            auto* edit = new CNumberEdit(true, m_host);
            edit->SetValue(0, 2);
            control = edit;
            break;
        }
        case AddressField::DateType:
            control = new AddressDateField(m_host);
            break;
        // An unknown type still gets a control, though disabled, so the row keeps its cell and its
        // pointer is never null after creation.
        default:
            control = new QLineEdit(m_host);
            control->setEnabled(false);
            break;
        }
    }
    control->setObjectName(QString::number(row.controlId));
    control->setGeometry(AddressEditorLayout::ControlRect(row.cell));
    row.control = control;
    row.label->setBuddy(control);

    if (!row.isDate())
        return;
    row.groupId = m_nextId++;
    row.solarId = m_nextId++;
    row.lunarId = m_nextId++;
    // Five pixels in from each side and five up. A calendar cell with x 0 to 199 and y 30 to 59
    // gives a box with x 5 to 194 and y 25 to 59.
    const QRect box = row.calendarCell.adjusted(5, -5, -5, 0);
    auto* group = new QGroupBox(m_host);
    group->setObjectName(QString::number(row.groupId));
    group->setGeometry(box);
    row.group = group;
    row.solar = new QRadioButton(QStringLiteral("阳历(公历)"), m_host);
    row.lunar = new QRadioButton(QStringLiteral("阴历(农历)"), m_host);
    row.solar->setObjectName(QString::number(row.solarId));
    row.lunar->setObjectName(QString::number(row.lunarId));
    // The radio buttons of all date rows are children of the same host, and Qt would let only one
    // of them be checked at a time. A group per row keeps each pair separate; it is deleted with
    // its box.
    auto* buttons = new QButtonGroup(row.group);
    buttons->addButton(row.solar);
    buttons->addButton(row.lunar);
    row.solar->setChecked(true);
    const int bottom = box.bottom() - 6;
    // For that box the buttons span y 31 to 53. The solar one runs from x 13 to 99, and the lunar
    // one from 107 to 191.
    const int top = box.top() + 14 - 8;
    row.solar->setGeometry(QRect(QPoint(box.left() + 8, top), QPoint(box.right() - box.width() / 2, bottom)));
    row.lunar->setGeometry(
        QRect(QPoint(row.solar->geometry().right() + 8, top), QPoint(row.calendarCell.right() - 8, bottom)));
    AddressDateField* field = row.date();
    QRadioButton* solar = row.solar;
    // One connection is enough, since in an exclusive pair each switch toggles the lunar button,
    // whichever was clicked. The lambda captures the widgets and not the row, because rows live in
    // a list that may move them.
    connect(row.lunar, &QRadioButton::toggled, this, [this, field, solar](bool lunar) {
        if (field->SetSolar(!lunar))
            return;
        // Checking solar unchecks lunar, so this handler runs once more, nested, with false and
        // sets the field to Gregorian before the signal goes out.
        solar->setChecked(true); // the day has no lunar date: stay Gregorian
        emit lunarRangeRefused();
    });
}

// The first row with the name wins. The pointer leads into m_rows and is good only until the next
// AddRow.
const CAddressColWnd::Row* CAddressColWnd::rowOf(const QString& colName) const
{
    for (const Row& r : m_rows) {
        if (r.field.ColName == colName)
            return &r;
    }
    return nullptr;
}

QWidget* CAddressColWnd::ControlOf(const QString& colName) const
{
    const Row* r = rowOf(colName);
    return r ? r->control : nullptr;
}

QRadioButton* CAddressColWnd::SolarRadioOf(const QString& colName) const
{
    const Row* r = rowOf(colName);
    return r ? r->solar : nullptr;
}

QRadioButton* CAddressColWnd::LunarRadioOf(const QString& colName) const
{
    const Row* r = rowOf(colName);
    return r ? r->lunar : nullptr;
}

// An empty rectangle for an unknown field, and also before CreateEditor has placed the rows.
QRect CAddressColWnd::CellOf(const QString& colName) const
{
    const Row* r = rowOf(colName);
    return r ? r->cell : QRect();
}

// The type test relies on the text and memo types having the lowest values. The category is left
// out because its control is a combo box.
void CAddressColWnd::SetTextValue(const QString& colName, const QString& text)
{
    const Row* r = rowOf(colName);
    if (!r || !m_host || r->field.IsCategory() || r->field.ColType > AddressField::MemoType)
        return;
    if (QLineEdit* edit = lineEdit(r->control))
        edit->setText(text);
}

// The category is answered with the text of its selected entry, other text fields with what is
// typed.
QString CAddressColWnd::GetTextValue(const QString& colName) const
{
    const Row* r = rowOf(colName);
    if (!r || !m_host || r->field.ColType > AddressField::MemoType)
        return QString();
    if (r->field.IsCategory()) {
        QString text;
        GetCategoryCombo()->GetCurSelText(text);
        return text;
    }
    const QLineEdit* edit = lineEdit(r->control);
    return edit ? edit->text() : QString();
}

void CAddressColWnd::SetIntValue(const QString& colName, qint64 value)
{
    const Row* r = rowOf(colName);
    if (r && m_host && r->field.ColType == AddressField::IntType)
        lineEdit(r->control)->setText(QString::number(value));
}

// The out value is written only on success. An empty text, a lone minus sign or a number beyond 64
// bits gives false and leaves it untouched.
bool CAddressColWnd::GetIntValue(const QString& colName, qint64* out) const
{
    const Row* r = rowOf(colName);
    if (!r || !m_host || r->field.ColType != AddressField::IntType)
        return false;
    bool ok = false;
    const qint64 value = lineEdit(r->control)->text().toLongLong(&ok);
    if (ok && out)
        *out = value;
    return ok;
}

// The cast holds because createRowControls makes a CNumberEdit for this type; the host test
// ensures that it has run.
void CAddressColWnd::SetDoubleValue(const QString& colName, double value)
{
    const Row* r = rowOf(colName);
    if (r && m_host && r->field.ColType == AddressField::DecimalType)
        static_cast<CNumberEdit*>(r->control)->SetValue(value, 2);
}

double CAddressColWnd::GetDoubleValue(const QString& colName) const
{
    const Row* r = rowOf(colName);
    if (!r || !m_host || r->field.ColType != AddressField::DecimalType)
        return 0.0;
    return static_cast<CNumberEdit*>(r->control)->GetValue();
}

void CAddressColWnd::SetDateValue(const QString& colName, const QDate& date, bool solar)
{
    const Row* r = rowOf(colName);
    if (!r || !m_host || !r->isDate())
        return;
    // Without the block, checking the lunar button here would run the toggled handler and ask the
    // field to switch calendars a second time.
    const QSignalBlocker block(r->lunar);
    r->date()->SetDate(date, solar);
    // A day outside the lunar table stays Gregorian.
    r->solar->setChecked(r->date()->IsSolar());
    // Both calls are needed: Qt ignores unchecking the checked button of an exclusive group, so
    // the switch is made by whichever call checks a button, and that unchecks the other.
    r->lunar->setChecked(!r->date()->IsSolar());
}

// Either pointer may be null. The calendar choice and the date are written even when the result is
// false, so test the result before using the date.
bool CAddressColWnd::GetDateValue(const QString& colName, QDate* out, bool* solar) const
{
    const Row* r = rowOf(colName);
    if (!r || !m_host || !r->isDate())
        return false;
    if (solar)
        *solar = r->solar->isChecked();
    QDate date;
    const bool ok = r->date()->GetDate(&date);
    if (out)
        *out = date;
    return ok;
}

// Null without a category row, and before CreateEditor.
CComboEx* CAddressColWnd::GetCategoryCombo() const
{
    const Row* r = rowOf(CategoryColumn);
    return r ? qobject_cast<CComboEx*>(r->control) : nullptr;
}

// Call only after CreateEditor, since the row's control is used without a test. An unknown name
// does nothing.
void CAddressColWnd::FocusField(const QString& colName)
{
    if (const Row* r = rowOf(colName))
        focusTarget(r->control);
}

// Expects the controls to exist. Numbers go back to 0 and texts to empty, the same state in which
// createRowControls leaves them.
void CAddressColWnd::ClearValues()
{
    for (const Row& r : m_rows) {
        if (r.field.IsCategory())
            continue;
        switch (r.field.ColType) {
        case AddressField::TextType:
        case AddressField::MemoType:
            lineEdit(r.control)->clear();
            break;
        case AddressField::IntType:
            lineEdit(r.control)->setText(QStringLiteral("0"));
            break;
        case AddressField::DecimalType:
            static_cast<CNumberEdit*>(r.control)->SetValue(0, 2);
            break;
        case AddressField::DateType:
            // Goes through SetDateValue so that the radio buttons return to Gregorian along with
            // the emptied date.
            SetDateValue(r.field.ColName, QDate(), true);
            break;
        default:
            break;
        }
    }
    if (!m_rows.isEmpty())
        focusTarget(m_rows.first().control);
}

// At most one flag is set: onRadio for the solar or lunar button, onDate for the date control
// itself. Returns -1 when the focus is outside the rows or there is none.
int CAddressColWnd::rowIndexOfFocus(QWidget* focus, bool* onRadio, bool* onDate) const
{
    *onRadio = false;
    *onDate = false;
    for (qsizetype i = 0; focus && i < m_rows.size(); ++i) {
        const Row& r = m_rows[i];
        if (focus == r.solar || focus == r.lunar) {
            *onRadio = true;
            return int(i);
        }
        // The focus may sit on an inner widget, such as one of a date field's lists, so
        // descendants of the control count as well.
        if (focus == r.control || r.control->isAncestorOf(focus)) {
            *onDate = r.isDate();
            return int(i);
        }
    }
    return -1;
}

// A date field is only a container, so the focus goes to the part it names for its present mode.
// Text is selected so that typing replaces it, and the view scrolls until the target can be seen.
void CAddressColWnd::focusTarget(QWidget* target)
{
    if (auto* date = qobject_cast<AddressDateField*>(target))
        target = date->FocusTarget();
    target->setFocus(Qt::TabFocusReason);
    if (QLineEdit* edit = lineEdit(target)) {
        edit->selectAll();
    }
    ensureWidgetVisible(target, 0, 0);
}

// With rows name, birthday and phone, the birthday being a Gregorian date, going forward visits
// name, date, solar button, phone, and going back visits the same stops in reverse. False means
// the focus was not moved and the key is left to the caller.
bool CAddressColWnd::HandleNavigationKey(QKeyEvent* event)
{
    const int key = event->key();
    const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    if (!m_host || !(tab || key == Qt::Key_Return || key == Qt::Key_Enter))
        return false;
    // Qt usually reports Shift+Tab as Backtab; the modifier test covers Shift+Enter.
    const bool back = key == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    bool onRadio = false;
    bool onDate = false;
    const int i = rowIndexOfFocus(QApplication::focusWidget(), &onRadio, &onDate);
    if (i < 0)
        return false;
    QWidget* target = nullptr;
    // A lunar date is three lists: Tab and Enter step through them before leaving the field.
    const auto* date = qobject_cast<const AddressDateField*>(m_rows[i].control);
    QWidget* inside = onDate && date ? date->NextInside(QApplication::focusWidget(), back) : nullptr;
    if (inside) {
        target = inside;
    } else if (!back) {
        // From the date control the next stop is its solar button. From either radio button onDate
        // is false, so the focus goes on to the next row.
        if (onDate)
            target = m_rows[i].solar;
        else if (i + 1 < m_rows.size())
            target = m_rows[i + 1].control;
    } else if (onRadio) {
        // Going back from the radio buttons enters the date field at its far end, the day list in
        // lunar mode.
        target = date ? date->LastFocusTarget() : m_rows[i].control;
    } else if (i > 0) {
        const Row& previous = m_rows[i - 1];
        // A date row is entered from behind at its solar button, even in lunar mode; taking the
        // focus this way does not change the choice.
        target = previous.isDate() ? previous.solar : previous.control;
    }
    // Reached going forward from the last row's final stop or back from the first row's control.
    if (!target)
        return false;
    focusTarget(target);
    return true;
}
