/*
 * Drives the due plans through a chain of steps: Start loads them, book books them, finish handles
 * the credit cards and reports the end. Between steps a window may wait for the user, and its
 * closing calls the step passed to showWindow. The object ends itself with deleteLater in finish
 * or Stop, so it has to live on the heap.
 */
#include "PlanRun.h"

#include "CChargeupPlanConfirm.h"
#include "CChargeupPlanWnd.h"

#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"

PlanRun::PlanRun(int personNo, std::function<void()> finished)
    : m_executor(personNo, this), m_finished(std::move(finished)), m_personNo(personNo)
{
}

PlanRun::~PlanRun()
{
    // The window borrows the records.
    delete m_window;
}

void PlanRun::SetLook(const ThemeColors& theme, const QFont& font)
{
    m_theme = theme;
    m_font = font;
}

void PlanRun::Start()
{
    m_executor.LoadDuePlans();
    if (m_executor.CountPlansOfType(PlanWay::Confirm) > 0)
        showWindow(PlanWindowMode::Confirm, &PlanRun::book);
    else
        book();
}

void PlanRun::book()
{
    m_executor.BookDuePlans();
    if (m_booked)
        m_booked();
    if (m_executor.CountPlansOfType(PlanWay::DirectAndReport) > 0)
        showWindow(PlanWindowMode::Report, &PlanRun::finish);
    else
        finish();
}

void PlanRun::finish()
{
    m_executor.ProcessCreditCards();
    if (m_finished)
        m_finished();
    deleteLater();
}

void PlanRun::Stop()
{
    // Set before reject, because closing the window queues the handler that checks this flag
    // before it goes on.
    m_stopped = true;
    if (m_window)
        m_window->reject();
    deleteLater();
}

void PlanRun::showWindow(PlanWindowMode mode, void (PlanRun::*next)())
{
    // No owner: the main window stays usable while the user looks at it.
    auto* window = new CChargeupPlanConfirm(&m_executor.Plans(), mode);
    window->Window()->SetDialogUser(m_personNo, m_systemSet, m_voucherInput);
    if (m_theme) {
        CChargeupPlanWnd* body = window->Window();
        int flag = 0;
        // The flag is read back so that only the colour changes.
        body->GetBkColor(&flag, nullptr);
        body->SetBkColor(flag, m_theme->color[ThemeColors::Main]);
        body->SetScrollBarColor(m_theme->color[ThemeColors::Scroll]);
        body->SetButtonColor(m_theme->color[ThemeColors::Btn]);
        body->SetRowFont(m_font);
    }
    m_window = window;
    // Closing by accept or reject leads to the next step alike. The queued call lets the window
    // finish closing first, and it is dropped if this object is gone by then.
    connect(window, &QDialog::finished, this, [this, window, next] {
        window->deleteLater();
        if (!m_stopped)
            (this->*next)();
    }, Qt::QueuedConnection);
    window->show();
    window->raise();
    window->activateWindow();
}

bool PlanRun::ShowPlans(QList<ChargeupPlan>&, PlanWindowMode)
{
    return true; // the windows are shown in steps, not from inside the executor
}

void PlanRun::Tell(const QString& message)
{
    OwnMessageBox(message, QString(), MB_OK | MB_ICONINFORMATION);
}
