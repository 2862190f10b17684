#pragma once
// Asks for the day, category and weather of a diary page: for a new page and when the
// properties of a page change. Adds categories and weathers, and keeps the weathers in
// most-recently-used order. When the chosen day and category hold another own page, the
// user chooses to append or replace (m_nOperation).
#include "pim/DiaryWeathers.h"

#include "controls/dialogs/OwnDialog.h"
#include "foundation/calendar/DateTime.h"

#include <QList>

#include <functional>

class CButtonST;
class CComboEx;
class CDateEditEx;
class QLabel;

class CSetDiaryInfo : public COwnDialog
{
    Q_OBJECT

public:
    // mode 0: the properties of an existing page; otherwise a new page.
    CSetDiaryInfo(int mode, int personNo, QWidget* parent = nullptr);

    int m_nLogNo = -1;
    int m_nOperation = -1; // -1 none, 0 append, 1 replace
    int m_nWeatherID = -1;
    bool m_bClassAdded = false;
    QString m_strWeather;
    QString m_strClass;
    CDateTime m_date;
    QString m_strPrompt = QStringLiteral("您要写哪一天的日记？");
    int m_nMode;
    // Writes the chosen properties at OK, before the dialog closes. False keeps the dialog
    // open with the choices (the data layer has said why), unless the store ended it.
    std::function<bool(CSetDiaryInfo&)> store;

    CComboEx* weatherCombo() const { return m_weather; }
    CComboEx* categoryCombo() const { return m_category; }
    CDateEditEx* dateField() const { return m_dateField; }
    const QList<WeatherEntry>& weathers() const { return m_weathers; }

    void AddCategory();
    void AddWeather();

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    void loadCategories();
    void loadWeathers();

    int m_personNo;
    QList<WeatherEntry> m_weathers;
    QLabel* m_prompt;
    CDateEditEx* m_dateField;
    CComboEx* m_category;
    CComboEx* m_weather;
    CButtonST* m_ok;
    CButtonST* m_cancel;
};
