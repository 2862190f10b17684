#pragma once
// The panels and services that the modules register at start-up, for the frame to create
// panels by view command and to reach the modules without including them.
#include "shell/ModuleServices.h"
#include "shell/PanelCommands.h"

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

    void SetBookkeepingServices(std::unique_ptr<BookkeepingServices> services);
    // Null until the bookkeeping module has registered.
    const BookkeepingServices* Bookkeeping() const { return m_bookkeeping.get(); }

private:
    std::map<PanelKind, PanelFactory> m_panels;
    std::unique_ptr<BookkeepingServices> m_bookkeeping;
};
