#pragma once
// The date reminders of the home page: the calendar's festivals, birthdays and anniversaries
// ("  生日、节日、纪念日提醒") or the address book's birthdays ("  通讯录中的生日提醒") of today
// and the coming days. The text is composed once and kept until the caches are dropped.
#include "shell/HomeSection.h"

#include <QString>

class PersonalDates;

class HomeReminderSection : public HomeSection
{
public:
    enum Source { Calendar, AddressBook };

    explicit HomeReminderSection(Source source) : m_source(source) {}

    // The page's festival list, shared by both reminder sections; null shows nothing.
    void SetDates(PersonalDates* dates) { m_dates = dates; }
    PersonalDates* Dates() const { return m_dates; }
    unsigned Kinds() const;
    QString Title() const;
    int LeadDays(const HomePromptSettings& settings) const;

    bool IsShown(const HomePromptSettings& settings) const override;
    void Prepare(const HomePromptSettings& settings, const QDate& today) override;
    void DropCaches() override;
    int Layout(HomePageLayout& layout, int top, const HomePromptSettings& settings) override;

    bool IsReady() const { return m_ready; }
    const QString& Text() const { return m_text; }

private:
    Source m_source;
    PersonalDates* m_dates = nullptr;
    bool m_ready = false;
    QString m_text;
};
