/*
 * Connects the home page's interfaces to the prompt dialog and the calendar through two small
 * adapters. Registration hands over a finished dialog adapter but only a function for the dates,
 * because a CalendarDates needs the session of a frame.
 */
#include "PimHomeServices.h"

#include "pim/CCKCalFesta.h"
#include "pim/ui/CSetPrompt.h"
#include "pim/ui/PimSession.h"

#include "controls/dialogs/MessageBoxTypes.h"
#include "shell/ModuleRegistry.h"

namespace {

class PromptDialog : public HomePromptDialog
{
public:
    bool Run(HomePromptSettings& settings, const Store& store) override
    {
        // The dialog works on a copy, so any result but OK leaves the caller's settings as they
        // were.
        CSetPrompt dialog;
        dialog.settings = settings;
        dialog.store = store;
        if (dialog.DoModal() != IDOK)
            return false;
        settings = dialog.settings;
        return true;
    }
};

class CalendarDates : public PersonalDates
{
public:
    explicit CalendarDates(PimSession session) : m_session(std::move(session)) {}

    void LoadPersonalDates(int year, bool onlyIfYearChanged) override
    {
        // The share filter is asked for on each load rather than kept from construction.
        m_festa.LoadPersonalDates(year, onlyIfYearChanged, m_session.ShareFilter(PimSession::AddressBook));
    }
    int Year() const override { return m_festa.Year(); }
    QString GetFestivalText(int year, int month, int day, unsigned kinds) const override
    {
        return m_festa.GetFestivalText(year, month, day, kinds);
    }

private:
    PimSession m_session;
    CCKCalFesta m_festa;
};

} // namespace

std::unique_ptr<PersonalDates> MakePersonalDates(CMainFrameBase* frame)
{
    return std::make_unique<CalendarDates>(PimSession::FromFrame(frame));
}

void RegisterPimHomeServices(ModuleRegistry& registry)
{
    registry.SetHomePromptDialog(std::make_unique<PromptDialog>());
    registry.SetPersonalDatesFactory(&MakePersonalDates);
}
