#pragma once
// The reminder poller's service from the personal-information module: whether a memo or an
// event of the logged-on user is due, and the pop-up "事务提醒" that shows them. The user is
// the one of the main frame whose module registry holds this service.
#include "shell/ReminderService.h"

class CMainFrame;

class PimReminderService : public ReminderService
{
public:
    bool IsAnythingDue() override;
    QWidget* CreateReminderWindow() override;

private:
    CMainFrame* frame() const;
};
