#pragma once
// The reminder poller's questions to the personal-information module, which implements this
// and registers it with the ModuleRegistry; without one the poller does nothing.
class QWidget;

class ReminderService
{
public:
    virtual ~ReminderService() = default;
    // Whether a memo or an event is due now.
    virtual bool IsAnythingDue() = 0;
    // A new reminder pop-up: a top-level window without owner, not yet shown. The poller shows
    // it, owns it and waits until it is closed; null shows nothing.
    virtual QWidget* CreateReminderWindow() = 0;
};
