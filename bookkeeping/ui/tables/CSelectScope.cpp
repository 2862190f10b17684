/*
 * Asks for a range of months, days or whole years, with the mode deciding which inputs are used.
 * Date fields and year edits share the same grid cells, and OnInitDialog shows one pair and hides
 * the other. In each mode the result ends up in m_fromDate and m_toDate; in year mode the years
 * are kept as numbers too. With preset the caller has to set both dates before the dialog opens,
 * otherwise both start at the current time.
 */
#include "CSelectScope.h"

#include "bookkeeping/LedgerRange.h"
#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/calendar/Clock.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

CSelectScope::CSelectScope(bool preset, int mode, QWidget* parent)
    : COwnDialog(parent),
      m_fromYearEdit(new QLineEdit(this)),
      m_toYearEdit(new QLineEdit(this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this)),
      m_fromField(new CDateEditEx(this)),
      m_toField(new CDateEditEx(this)),
      m_fromLabel(new QLabel(QStringLiteral("起始月份："), this)),
      m_toLabel(new QLabel(QStringLiteral("终止月份："), this)),
      m_preset(preset),
      m_mode(mode)
{
    setObjectName(QStringLiteral("421"));
    setWindowTitle(QStringLiteral("选择月份范围"));
    m_fromLabel->setObjectName(QStringLiteral("1142"));
    m_toLabel->setObjectName(QStringLiteral("1144"));
    m_fromField->setObjectName(QStringLiteral("1169"));
    m_toField->setObjectName(QStringLiteral("1172"));
    m_fromYearEdit->setObjectName(QStringLiteral("1177"));
    m_toYearEdit->setObjectName(QStringLiteral("1178"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(40, 30, 40, 16);
    grid->setVerticalSpacing(12);
    grid->addWidget(m_fromLabel, 0, 0);
    grid->addWidget(m_fromField, 0, 1);
    grid->addWidget(m_fromYearEdit, 0, 1);
    grid->addWidget(m_toLabel, 1, 0);
    grid->addWidget(m_toField, 1, 1);
    grid->addWidget(m_toYearEdit, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    connect(m_ok, &CButtonST::clicked, this, &CSelectScope::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CSelectScope::reject);
}

void CSelectScope::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    if (!m_preset) {
        m_fromDate = CDateTime::FromQDateTime(Clock::now());
        m_toDate = m_fromDate;
    }
    const bool withDates = m_mode == Months || m_mode == Days;
    if (withDates) {
        // This flag selects the field format, the labels and the title together, so days and
        // months share one branch.
        const bool days = m_mode == Days;
        for (CDateEditEx* field : {m_fromField, m_toField})
            field->SetFormat(days, true, true, days);
        m_fromField->SetDate(m_fromDate);
        m_toField->SetDate(m_toDate);
        m_fromLabel->setText(days ? QStringLiteral("起始日期") : QStringLiteral("起始月份"));
        m_toLabel->setText(days ? QStringLiteral("终止日期") : QStringLiteral("终止月份"));
        setWindowTitle(days ? QStringLiteral("选择日期范围") : QStringLiteral("选择月份范围"));
    } else {
        // A date that is not valid becomes -1, and the edit then shows -1 as its text.
        m_fromYear = m_fromDate.IsValid() ? m_fromDate.GetYear() : -1;
        m_toYear = m_toDate.IsValid() ? m_toDate.GetYear() : -1;
        m_fromYearEdit->setText(QString::number(m_fromYear));
        m_toYearEdit->setText(QString::number(m_toYear));
        m_fromLabel->setText(QStringLiteral("起始年份"));
        m_toLabel->setText(QStringLiteral("终止年份"));
        setWindowTitle(QStringLiteral("选择年份范围"));
    }
    // All four inputs exist in each mode. Without this switch the two kinds would lie on top of
    // each other in their shared cells.
    m_fromField->setVisible(withDates);
    m_toField->setVisible(withDates);
    m_fromYearEdit->setVisible(!withDates);
    m_toYearEdit->setVisible(!withDates);
}

// Parses the trimmed text as a whole number: " 2024 " is read as 2024, while "2024a" and an empty
// edit fail in toInt. The year is written only on success; on failure the message names the
// accepted range and the text is selected for retyping.
bool CSelectScope::readYear(QLineEdit* edit, int* year)
{
    bool ok = false;
    const int value = edit->text().trimmed().toInt(&ok);
    if (!ok || !IsScopeYear(value)) {
        OwnMessageBox(QStringLiteral("请输入一个 %1 到 %2 之间的整数。").arg(ScopeFirstYear).arg(ScopeLastYear), QString(),
                      MB_ICONEXCLAMATION, this);
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    *year = value;
    return true;
}

bool CSelectScope::Store()
{
    CDateTime from;
    CDateTime to;
    if (m_mode == Months || m_mode == Days) {
        // The first field that fails ends Store before the second is read and before any member
        // changes.
        if (!TakeDate(m_fromField, &from) || !TakeDate(m_toField, &to))
            return false;
    } else {
        int fromYear = 0;
        int toYear = 0;
        if (!readYear(m_fromYearEdit, &fromYear) || !readYear(m_toYearEdit, &toYear))
            return false;
        m_fromYear = fromYear;
        m_toYear = toYear;
        // Each year is stored as its 1 January, so 2022 to 2024 becomes 2022-01-01 to 2024-01-01.
        // The end date names the last year and is not its last day, which a caller has to allow
        // for.
        from = CDateTime(fromYear, 1, 1);
        to = CDateTime(toYear, 1, 1);
    }
    // The members are assigned ahead of the order check, so they count as the chosen range only
    // once Store has returned true.
    m_fromDate = from;
    m_toDate = to;
    // One comparison serves all modes because years are dates by now. Equal ends pass: 2024 to
    // 2024 gives the same date twice and means that one year.
    if (from > to) {
        OwnMessageBoxId(672, 552, MB_ICONHAND, this);
        m_fromField->setFocus();
        return false;
    }
    return NoStore();
}
