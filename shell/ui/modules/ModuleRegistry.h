#pragma once
// The panels and services that the modules register at start-up, for the frame to create
// panels by view command and to reach the modules without including them.
#include "shell/HomePromptDialog.h"
#include "shell/ModuleServices.h"
#include "shell/PanelCommands.h"
#include "shell/PersonalDates.h"
#include "shell/PlanExecutor.h"
#include "shell/ReminderService.h"

#include <functional>
#include <map>
#include <memory>

class CCkCtrlWnd;

class ModuleRegistry
{
public:
    // Makes a new, not yet created panel; null when it cannot be made.
    using PanelFactory = std::function<std::unique_ptr<CCkCtrlWnd>()>;

    ModuleRegistry();
    ~ModuleRegistry();

    // A later registration for the same kind replaces the earlier one.
    void RegisterPanel(PanelKind kind, PanelFactory factory);
    bool HasPanel(PanelKind kind) const;
    std::unique_ptr<CCkCtrlWnd> CreatePanel(PanelKind kind) const;

    // The view the frame builds off screen once the first home page is complete: a cheap one
    // that shows what views share, so that the user's first view finds it ready. 0 for none.
    void SetRehearsalView(int command) { m_rehearsalView = command; }
    int RehearsalView() const { return m_rehearsalView; }

    void SetBookkeepingServices(std::unique_ptr<BookkeepingServices> services);
    // Null until the bookkeeping module has registered.
    const BookkeepingServices* Bookkeeping() const { return m_bookkeeping.get(); }

    // The background jobs' services; null until a module has registered them.
    void SetPlanExecutor(std::unique_ptr<PlanExecutor> executor);
    PlanExecutor* Plans() const { return m_plans.get(); }
    void SetReminderService(std::unique_ptr<ReminderService> reminders);
    ReminderService* Reminders() const { return m_reminders.get(); }

    // The home page's prompt settings dialog and festival list; null until a module has
    // registered them.
    void SetHomePromptDialog(std::unique_ptr<HomePromptDialog> dialog);
    HomePromptDialog* HomePrompts() const { return m_homePrompts.get(); }
    void SetPersonalDatesFactory(PersonalDatesFactory factory);
    std::unique_ptr<PersonalDates> CreatePersonalDates(CMainFrameBase* frame) const;

private:
    std::map<PanelKind, PanelFactory> m_panels;
    std::unique_ptr<BookkeepingServices> m_bookkeeping;
    std::unique_ptr<PlanExecutor> m_plans;
    std::unique_ptr<ReminderService> m_reminders;
    std::unique_ptr<HomePromptDialog> m_homePrompts;
    PersonalDatesFactory m_personalDates;
    int m_rehearsalView = 0;
};
