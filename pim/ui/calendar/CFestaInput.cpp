/*
 * Edits one festival row in a form whose working copy is the model. DoModal first checks in change
 * mode that the row exists; OnInitDialog then loads it into the model and the model into the
 * controls. The handlers copy the controls back with takeControls before they change the model and
 * refill or enable what depends on it. Store takes the controls a last time, lets the model check
 * them and inserts or updates the row. Which entries a list offers and which controls are usable
 * is asked of the model, not decided here.
 */
#include "CFestaInput.h"

#include "pim/ui/NameDialogParts.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/fields/CComboEx.h"
#include "controls/fields/WholeCharacters.h"
#include "foundation/calendar/Clock.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// The id is the button's number in the group, which becomes the model's type, and added to 1035 it
// gives the object name: types 0, 1 and 2 are named 1035, 1036 and 1037.
QRadioButton* radio(const QString& text, int id, QButtonGroup* group, QWidget* parent)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(QString::number(1035 + id));
    group->addButton(button, id);
    return button;
}

// Replaces the entries as a whole, which drops the old selection, so the caller has to pass the
// index to select.
void fill(CComboEx* list, const QStringList& entries, int index)
{
    list->ResetContent();
    for (const QString& entry : entries)
        list->AddString(entry);
    list->SetCurSel(index);
}

} // namespace

CFestaInput::CFestaInput(int mode, QWidget* parent)
    : COwnDialog(parent),
      mode(mode),
      m_name(new QLineEdit(this)),
      m_types(new QButtonGroup(this)),
      m_calendars(new QButtonGroup(this)),
      m_year(new QSpinBox(this)),
      m_month(new CComboEx(this)),
      m_fixedDay(new QCheckBox(QStringLiteral("有固定日期"), this)),
      m_day(new CComboEx(this)),
      m_nth(new CComboEx(this)),
      m_weekday(new CComboEx(this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    setObjectName(QStringLiteral("467"));
    setWindowTitle(QStringLiteral("设置节日、生日、纪念日"));
    m_name->setObjectName(QStringLiteral("1019"));
    LimitWholeCharacters(m_name, FestivalTable::MaxNameLength);
    m_year->setObjectName(QStringLiteral("1072"));
    // QSpinBox starts with a range of 0 to 99 and forces values into its range; without this line
    // the year 2024 would turn into 99.
    m_year->setRange(0, 9999);
    m_month->setObjectName(QStringLiteral("1095"));
    m_fixedDay->setObjectName(QStringLiteral("1070"));
    m_day->setObjectName(QStringLiteral("1096"));
    m_nth->setObjectName(QStringLiteral("1149"));
    m_weekday->setObjectName(QStringLiteral("1148"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("名称："), this), 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 3);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(radio(QStringLiteral("节日"), 0, m_types, this));
    typeRow->addWidget(radio(QStringLiteral("生日"), 1, m_types, this));
    typeRow->addWidget(radio(QStringLiteral("纪念日"), 2, m_types, this));
    grid->addLayout(typeRow, 1, 1, 1, 3);
    auto* calendarRow = new QHBoxLayout;
    for (int id : {0, 1}) {
        auto* button = new QRadioButton(id == 0 ? QStringLiteral("阳历(公历)") : QStringLiteral("阴历(农历)"), this);
        button->setObjectName(QString::number(1033 + id));
        m_calendars->addButton(button, id);
        calendarRow->addWidget(button);
    }
    grid->addLayout(calendarRow, 2, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("年份："), this), 3, 0);
    grid->addWidget(m_year, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("月份："), this), 3, 2);
    grid->addWidget(m_month, 3, 3);
    grid->addWidget(m_fixedDay, 4, 0, 1, 2);
    grid->addWidget(m_day, 4, 3);
    grid->addWidget(m_nth, 5, 1);
    grid->addWidget(m_weekday, 5, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 6, 0, 1, 4);
    connect(m_ok, &QPushButton::clicked, this, &CFestaInput::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CFestaInput::reject);

    // Every change of type, calendar or the check box enables the controls again; the month,
    // the calendar and the year (when its edit loses the focus) refill the days.
    connect(m_types, &QButtonGroup::idClicked, this, [this](int id) {
        // Taken first because fillDays rebuilds the day list from the model, and a choice not yet
        // copied there would be lost.
        takeControls();
        model.type = id;
        fillDays();
        enableControls();
    });
    connect(m_calendars, &QButtonGroup::idClicked, this, [this](int id) {
        takeControls();
        model.SetCalendar(id);
        // The box follows the model after a change of calendar. setChecked emits no clicked
        // signal, so the handler below does not run.
        m_fixedDay->setChecked(model.fixedDay);
        fillMonths();
        fillDays();
        enableControls();
    });
    connect(m_fixedDay, &QCheckBox::clicked, this, [this](bool checked) {
        model.fixedDay = checked;
        enableControls();
    });
    connect(m_month, &CComboEx::selectionCommitted, this, [this](int index) {
        takeControls();
        model.monthIndex = index;
        fillDays();
    });
    connect(m_year, &QSpinBox::editingFinished, this, [this] {
        takeControls();
        fillDays();
    });
}

// The row loaded here only proves that it exists; OnInitDialog loads it again. For a mode other
// than 0, festaId must be set before this call.
int CFestaInput::DoModal()
{
    FestivalRow row;
    if (mode != 0 && !FestivalTable::Load(festaId, &row)) {
        refuseGoneRow();
        return IDCANCEL;
    }
    return COwnDialog::DoModal();
}

void CFestaInput::refuseGoneRow()
{
    m_rowGone = true;
    // Before the dialog opens it is not visible, so the message belongs to the parent window; at
    // OK it belongs to the dialog.
    OwnMessageBoxId(38011, 552, MB_ICONINFORMATION, isVisible() ? this : parentWidget());
}

void CFestaInput::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    fill(m_nth, FestaInputModel::NthEntries(), 0);
    fill(m_weekday, FestaInputModel::WeekdayEntries(), 0);
    // The current year is the starting value of a new row; it is set before SetRow so that a
    // loaded row can replace it.
    model.year = Clock::now().date().year();
    FestivalRow row;
    if (mode != 0 && FestivalTable::Load(festaId, &row))
        model.SetRow(row);
    m_name->setText(model.name);
    // The type must be 0 to 2 and the calendar 0 or 1, the ids given in the constructor: button()
    // returns null for another id.
    m_types->button(model.type)->setChecked(true);
    m_calendars->button(model.calendar)->setChecked(true);
    m_year->setValue(model.year);
    m_fixedDay->setChecked(model.fixedDay);
    fillMonths();
    fillDays();
    m_nth->SetCurSel(model.nthIndex);
    m_weekday->SetCurSel(model.weekdayIndex);
    enableControls();
    m_name->setFocus();
}

// The type and the calendar are not read here; after the start they reach the model only through
// their click handlers. For the two rule lists a negative index becomes 0, the first entry.
void CFestaInput::takeControls()
{
    model.name = WithWholeCharacters(m_name->text());
    model.year = m_year->value();
    model.monthIndex = m_month->GetCurSel();
    model.dayIndex = m_day->GetCurSel();
    model.fixedDay = m_fixedDay->isChecked();
    model.nthIndex = std::max(0, m_nth->GetCurSel());
    model.weekdayIndex = std::max(0, m_weekday->GetCurSel());
}

void CFestaInput::fillMonths()
{
    // The entries are built before the index is read. As arguments of one call their order would
    // not be fixed, and an index adjusted while building could be missed.
    const QStringList months = model.MonthEntries();
    fill(m_month, months, model.monthIndex);
}

void CFestaInput::fillDays()
{
    const QStringList days = model.DayEntries();
    fill(m_day, days, model.dayIndex);
}

// Reads the model only, so a changed control must be copied there before this call.
void CFestaInput::enableControls()
{
    m_year->setEnabled(model.YearEnabled());
    m_fixedDay->setEnabled(model.FixedDayEnabled());
    m_day->setEnabled(model.DayListEnabled());
    m_nth->setEnabled(model.RuleListsEnabled());
    m_weekday->setEnabled(model.RuleListsEnabled());
}

bool CFestaInput::Store()
{
    takeControls();
    // A new row is checked with -1, as it has no number yet; a changed row is checked with its own
    // number.
    const int refusal = model.Check(mode == 0 ? -1 : festaId, &FestivalTable::NameTaken);
    if (refusal != 0) {
        OwnMessageBoxId(refusal, 0, MB_ICONINFORMATION, this);
        m_name->setFocus();
        m_name->selectAll();
        return false;
    }
    // Written before the dialog closes: a failed write keeps the dialog and what was typed.
    FestivalRow row = model.Row();
    row.id = festaId;
    if (mode == 0) {
        const int id = FestivalTable::Insert(row);
        if (id < 0)
            return false;
        // Set only after a successful insert, so a failed one can be tried again as a new row.
        festaId = id;
    } else if (!FestivalTable::Update(row)) {
        // Deleted meanwhile: the typed row is not shown as if it were stored.
        FestivalRow stored;
        // Loading again tells the two failures apart: a row still there leaves the dialog open for
        // another try, a missing one closes it with the message.
        if (!FestivalTable::Load(festaId, &stored)) {
            refuseGoneRow();
            reject();
        }
        return false;
    }
    return true;
}
