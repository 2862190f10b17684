#include "CSetDiaryInfo.h"

#include "pim/DiaryCategories.h"
#include "pim/DiaryNavigator.h"
#include "pim/DiaryStore.h"
#include "pim/ui/CNewClass.h"
#include "pim/ui/CSelectDiaryOperate.h"
#include "pim/ui/ClassTableDialogs.h"

#include "pim/ui/DialogButtonRow.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/fields/CComboEx.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSet>

CSetDiaryInfo::CSetDiaryInfo(int mode, int personNo, QWidget* parent)
    : COwnDialog(parent),
      m_nMode(mode),
      m_personNo(personNo),
      m_prompt(new QLabel(this)),
      m_dateField(new CDateEditEx(this)),
      m_category(new CComboEx(this, CComboEx::FootButton::Add)),
      m_weather(new CComboEx(this, CComboEx::FootButton::Add)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    setObjectName(QStringLiteral("619"));
    setWindowTitle(QStringLiteral("电子日记"));
    m_prompt->setObjectName(QStringLiteral("1166"));
    m_dateField->setObjectName(QStringLiteral("1171"));
    m_category->setObjectName(QStringLiteral("1006"));
    m_weather->setObjectName(QStringLiteral("1005"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 16, 20, 14);
    grid->addWidget(m_prompt, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("日    期："), this), 1, 0);
    grid->addWidget(m_dateField, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("日记类别："), this), 2, 0);
    grid->addWidget(m_category, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("天    气："), this), 3, 0);
    grid->addWidget(m_weather, 3, 1);
    grid->setColumnMinimumWidth(1, 180);
    grid->addLayout(OkCancelRow(this, m_ok, m_cancel), 4, 0, 1, 2);
    connect(m_category, &CComboEx::addRequested, this, [this] { AddCategory(); });
    connect(m_weather, &CComboEx::addRequested, this, [this] { AddWeather(); });
}

void CSetDiaryInfo::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    m_prompt->setText(m_strPrompt);
    m_dateField->SetDate(m_date);
    loadCategories();
    if (m_nMode != 0) {
        // A new page takes the weather of today's latest page of any user.
        SqlStatement latest(LoadSqlText(315));
        latest.append(QStringLiteral(" WHERE Log_Date = %s ORDER BY Log_No DESC LIMIT 1"),
                      {SqlArg::Date(CDateTime::GetCurrentTime().DatePart())});
        if (const std::optional<DiaryPage> page = DiaryStore::ReadFirst(latest))
            m_nWeatherID = page->weatherId;
    }
    loadWeathers();
    m_dateField->setFocus();
}

void CSetDiaryInfo::loadCategories()
{
    m_category->ResetContent();
    // A stored page whose category is gone (or never had one) shows none and keeps none at an
    // unchanged OK; a new page starts at the first, also when the category proposed is gone.
    int chosen = m_strClass.isEmpty() || m_nMode != 0 ? 0 : -1;
    for (const ClassEntry& e : DiaryCategories::Table().Load()) {
        const int row = m_category->AddItem(e.Class, quint32(e.ClassID));
        if (e.Class == m_strClass)
            chosen = row;
    }
    if (chosen >= 0 && m_category->GetCount() > 0)
        m_category->SetCurSel(chosen);
}

void CSetDiaryInfo::loadWeathers()
{
    m_weathers = DiaryWeathers::Load();
    m_weather->ResetContent();
    int chosen = 0;
    for (int i = 0; i < m_weathers.size(); ++i) {
        m_weather->AddItem(m_weathers[i].Weather, quint32(i));
        if (m_weathers[i].WeatherID == m_nWeatherID)
            chosen = i;
    }
    if (!m_weathers.isEmpty())
        m_weather->SetCurSel(chosen);
}

bool CSetDiaryInfo::Store()
{
    quint32 classId = 0;
    if (m_category->GetCurSel() >= 0) {
        if (!m_category->GetCurSelData(&classId) || !m_category->GetCurSelText(m_strClass))
            return false;
    } else if (m_strClass.isEmpty()) {
        return false; // no category to choose from
    } // else the page keeps having none (classId 0)
    CDateTime date;
    if (!TakeDate(m_dateField, &date))
        return false;
    m_date = date;
    // At most one own page per day and category, for a new page as for a moved one.
    const std::optional<DiaryPage> taken = DiaryStore::FindOwn(m_personNo, m_date, int(classId));
    if (taken && taken->logNo != m_nLogNo) {
        CSelectDiaryOperate question(this);
        if (question.DoModal() != IDOK)
            return false; // another day or category may be chosen
        m_nOperation = question.m_nOperate;
    } else {
        m_nOperation = -1;
    }
    quint32 index = 0;
    const bool weatherChosen = m_weather->GetCurSelData(&index) && int(index) < m_weathers.size();
    if (weatherChosen) {
        m_nWeatherID = m_weathers[int(index)].WeatherID;
        m_strWeather = m_weathers[int(index)].Weather;
    } else {
        m_nWeatherID = 0;
        m_strWeather.clear();
    }
    // The page and the weather's place are kept together, or neither.
    SqlTransaction transaction;
    if (!transaction.IsActive() || (store && !store(*this)))
        return false;
    if (weatherChosen && !DiaryWeathers::MarkUsed(m_weathers[int(index)]))
        return false;
    return transaction.Commit();
}

void CSetDiaryInfo::AddCategory()
{
    const ClassEntry added = AddClassWithDialog(DiaryCategories::Table(), QStringLiteral("日记类别"),
                                                QStringLiteral("请输入日记类别。"), QStringLiteral("日记类别"), this);
    if (added.ClassID < 0)
        return;
    m_category->InsertString(0, added.Class);
    m_category->SetItemData(0, quint32(added.ClassID));
    m_category->SetCurSel(0);
    m_bClassAdded = true;
}

void CSetDiaryInfo::AddWeather()
{
    QSet<QString> names;
    for (const WeatherEntry& e : m_weathers)
        names.insert(e.Weather);
    CNewClass dialog(QStringLiteral("天气状况"), QStringLiteral("请输入天气状况。"), QStringLiteral("天气"),
                     QString(), this);
    dialog.m_nMaxLength = 20;
    dialog.SetExistingNames(names);
    // Stored before the name dialog closes: a refused insert keeps it open with the name.
    WeatherEntry added;
    dialog.store = [&added](const QString& name) {
        added = DiaryWeathers::Add(name);
        return added.WeatherID >= 0;
    };
    if (dialog.DoModal() != IDOK)
        return;
    for (WeatherEntry& e : m_weathers)
        ++e.LastUsed;
    m_weathers.prepend(added);
    // Item data is the row's index into the entries: all of them move one down.
    m_weather->InsertString(0, added.Weather);
    for (int i = 0; i < m_weathers.size(); ++i)
        m_weather->SetItemData(i, quint32(i));
    m_weather->SetCurSel(0);
}
