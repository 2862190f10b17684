/*
 * Keeps the panel factories by kind, together with the services that the modules hand over.
 * Services are owned here and lent out as plain pointers, which are valid only until the service
 * is replaced or the registry is destroyed. Panels and personal dates are made anew by their
 * factories at each request and belong to the caller.
 */
#include "ModuleRegistry.h"

#include "shell/CCkCtrlWnd.h"

ModuleRegistry::ModuleRegistry() = default;
ModuleRegistry::~ModuleRegistry() = default;

void ModuleRegistry::RegisterPanel(PanelKind kind, PanelFactory factory)
{
    if (kind == PanelKind::None)
        return;
    // An empty factory removes the kind, so CreatePanel can call whatever it finds without testing
    // it.
    if (factory)
        m_panels[kind] = std::move(factory);
    else
        m_panels.erase(kind);
}

bool ModuleRegistry::HasPanel(PanelKind kind) const
{
    return m_panels.count(kind) != 0;
}

std::unique_ptr<CCkCtrlWnd> ModuleRegistry::CreatePanel(PanelKind kind) const
{
    // Looked up with find, so that asking for an unknown kind adds no entry.
    const auto it = m_panels.find(kind);
    return it == m_panels.end() ? nullptr : it->second();
}

void ModuleRegistry::SetBookkeepingServices(std::unique_ptr<BookkeepingServices> services)
{
    m_bookkeeping = std::move(services);
}

void ModuleRegistry::SetPlanExecutor(std::unique_ptr<PlanExecutor> executor)
{
    m_plans = std::move(executor);
}

void ModuleRegistry::SetReminderService(std::unique_ptr<ReminderService> reminders)
{
    m_reminders = std::move(reminders);
}

void ModuleRegistry::SetHomePromptDialog(std::unique_ptr<HomePromptDialog> dialog)
{
    m_homePrompts = std::move(dialog);
}

void ModuleRegistry::SetPersonalDatesFactory(PersonalDatesFactory factory)
{
    m_personalDates = std::move(factory);
}

std::unique_ptr<PersonalDates> ModuleRegistry::CreatePersonalDates(CMainFrameBase* frame) const
{
    return m_personalDates ? m_personalDates(frame) : nullptr;
}
