/*
 * Starts bookkeeping runs for one user and keeps hold of them while they live. Start builds a
 * PlanRun, hands it the frame's look and the user's rights where a frame is found, and lists it
 * through a QPointer, so a run that is gone leaves a null entry and no dangling one. Stop and
 * OpenWindows walk the same list.
 */
#include "BookkeepingPlanExecutor.h"

#include "CChargeupPlanConfirm.h"
#include "PlanRun.h"

#include "shell/CMainFrame.h"

#include <QApplication>

namespace {
// The open panel reloads what the bookings renumbered (the home page its figures).
constexpr int kBookChangedCommand = 1199;
} // namespace

BookkeepingPlanExecutor::BookkeepingPlanExecutor(int personNo) : m_personNo(personNo) {}

BookkeepingPlanExecutor::~BookkeepingPlanExecutor()
{
    for (const QPointer<PlanRun>& run : std::as_const(m_runs))
        delete run.data();
}

CMainFrame* BookkeepingPlanExecutor::frame() const
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // With several top-level windows, the right frame is the one whose modules own this
        // executor.
        auto* main = qobject_cast<CMainFrame*>(widget);
        if (main && main->Modules().Plans() == this)
            return main;
    }
    return nullptr;
}

void BookkeepingPlanExecutor::Execute()
{
    Start(nullptr);
}

void BookkeepingPlanExecutor::Start(std::function<void()> finished)
{
    const CMainFrame* main = frame();
    const int user = m_personNo > 0 ? m_personNo : main ? main->CurrentUser() : 0;
    if (user <= 0) {
        // Without a user nothing is run, but the caller is still told it is finished, so whatever
        // waits for that goes on.
        if (finished)
            finished();
        return;
    }
    m_runs.removeAll(nullptr);
    auto* run = new PlanRun(user, std::move(finished));
    if (main) {
        run->SetLook(main->Theme(), main->UIFont());
        UserRights rights;
        main->GetUserRights(user, &rights);
        run->SetDialogUser(rights.has(UserRights::SystemSet), main->UserSettings().voucherInput);
    }
    // The frame is looked up again at each booking, since it may be gone by then.
    run->SetBookedHandler([this] {
        if (CMainFrame* main = frame())
            main->ExecuteCommand(kBookChangedCommand);
    });
    m_runs.append(run);
    run->Start();
}

void BookkeepingPlanExecutor::Stop()
{
    for (const QPointer<PlanRun>& run : std::as_const(m_runs)) {
        if (run)
            run->Stop();
    }
}

QList<CChargeupPlanConfirm*> BookkeepingPlanExecutor::OpenWindows() const
{
    QList<CChargeupPlanConfirm*> open;
    for (const QPointer<PlanRun>& run : m_runs) {
        if (run && run->Window() && run->Window()->isVisible())
            open.append(run->Window());
    }
    return open;
}
