/*
 * Answers for the user of the main frame that holds this service, and gives the pop-up that
 * frame's theme. Without such a frame nothing is due and no window is made.
 */
#include "PimReminderService.h"

#include "pim/ui/CNotification.h"

#include "shell/CMainFrame.h"

#include <QApplication>

CMainFrame* PimReminderService::frame() const
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<CMainFrame*>(widget);
        if (main && main->Modules().Reminders() == this)
            return main;
    }
    return nullptr;
}

// A user number of 0 or less also means nothing is due.
bool PimReminderService::IsAnythingDue()
{
    const CMainFrame* main = frame();
    return main && main->CurrentUser() > 0 && CNotification::IsAnythingDue(main->CurrentUser());
}

QWidget* PimReminderService::CreateReminderWindow()
{
    const CMainFrame* main = frame();
    if (!main)
        return nullptr;
    // No owner: the main window stays usable while it is open.
    auto* popup = new CNotification(main->CurrentUser());
    popup->SetTheme(main->Theme());
    return popup;
}
