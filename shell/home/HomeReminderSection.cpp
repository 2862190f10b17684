/*
 * Turns one of two date sources into a titled block of reminders. Prepare composes the text and
 * must run before Layout, which only reads m_text and adds nothing when that is empty. The source
 * picks the kinds, the title and the settings slots together.
 */
#include "HomeReminderSection.h"

#include "foundation/calendar/CalFesta.h"
#include "shell/HomeHeaderTexts.h"
#include "shell/HomePageLayout.h"

unsigned HomeReminderSection::Kinds() const
{
    return m_source == Calendar ? unsigned(FestaKindFestival | FestaKindBirthday | FestaKindAnniversary)
                                : unsigned(FestaKindContactBirthday);
}

QString HomeReminderSection::Title() const
{
    return m_source == Calendar ? QStringLiteral("  生日、节日、纪念日提醒") : QStringLiteral("  通讯录中的生日提醒");
}

int HomeReminderSection::LeadDays(const HomePromptSettings& settings) const
{
    return settings.value[m_source == Calendar ? HomePromptSettings::FestaAheadof : HomePromptSettings::BirthdayAheadof];
}

bool HomeReminderSection::IsShown(const HomePromptSettings& settings) const
{
    return settings.value[m_source == Calendar ? HomePromptSettings::Festa : HomePromptSettings::Birthday] != 0;
}

// m_ready stays false while the section is hidden or without a list, so a later call can still
// compose. A changed lead time needs DropCaches first.
void HomeReminderSection::Prepare(const HomePromptSettings& settings, const QDate& today)
{
    // Composed once, also when empty: the text stays as it is across midnight.
    if (m_ready || !IsShown(settings) || !m_dates)
        return;
    m_text = ComposeReminderText(today, LeadDays(settings), m_dates, Kinds());
    m_ready = true;
}

void HomeReminderSection::DropCaches()
{
    m_ready = false;
    m_text.clear();
}

int HomeReminderSection::Layout(HomePageLayout& layout, int top, const HomePromptSettings& settings)
{
    if (!IsShown(settings) || m_text.isEmpty())
        return top;
    const int bandBottom = layout.AddTitleBand(Title(), top);
    const int textTop = bandBottom + layout.h() / 2;
    // QRect::bottom() is top + height - 1, so 1 is added to give the edge below the last line.
    return layout.AddText(m_text, layout.left(), textTop, layout.right()).bottom() + 1;
}
