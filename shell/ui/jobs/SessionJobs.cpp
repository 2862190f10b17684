/*
 * Runs a session's update check, plan run and reminder polling without letting one open its window
 * over a modal dialog or over another's. A job that finds windowsFree false marks itself in
 * m_waiting, and resumeWaiting tries it again once the obstacle is gone. StopAll records in
 * m_stopped what was under way, for RestartStopped to take up. It also raises m_generation, by
 * which callbacks from before the stop recognise that they are out of date.
 */
#include "SessionJobs.h"

#include "foundation/settings/SettingKeys.h"
#include "shell/CDetectUpdateVersion.h"
#include "shell/ModuleRegistry.h"

#include <QApplication>
#include <QEvent>

namespace {
constexpr int kRefreshHomeCommand = 1199;
} // namespace

SessionJobs::SessionJobs(const ModuleRegistry& modules, std::function<void(int)> runCommand, QObject* parent)
    : QObject(parent), m_modules(modules), m_runCommand(std::move(runCommand))
{
    for (QTimer* timer : {&m_updateTimer, &m_planTimer, &m_reminderTimer})
        timer->setSingleShot(true);
    connect(&m_updateTimer, &QTimer::timeout, this, [this] { m_checker.Start(); });
    connect(&m_planTimer, &QTimer::timeout, this, &SessionJobs::runPlans);
    connect(&m_reminderTimer, &QTimer::timeout, this, &SessionJobs::pollReminders);
    connect(&m_checker, &UpdateChecker::finished, this, &SessionJobs::onUpdateChecked);
}

SessionJobs::~SessionJobs()
{
    StopAll();
}

void SessionJobs::StartAll()
{
    // Stopping first keeps a second start from running jobs twice. What it recorded is then
    // dropped, since everything is started afresh.
    StopAll();
    m_stopped = {};
    if (ReadSetting(SettingKeys::AutoUpdate) != 0)
        startUpdateCheck();
    m_planTimer.start(0);
    startPolling(m_timings.reminderDelayMs);
}

void SessionJobs::StopAll()
{
    // Must come before the windows are closed below: their closing handlers compare generations
    // and would otherwise go on with the jobs being stopped.
    ++m_generation;
    // The state is read before the timers are stopped. Flags are only added, so a second StopAll
    // in a row does not lose what the first recorded.
    if (IsUpdateCheckPending())
        m_stopped.update = true;
    if (m_planTimer.isActive())
        m_stopped.plans = true;
    // Also covers reminders held back in m_waiting, because m_polling stays true while they wait.
    if (m_polling)
        m_stopped.polling = true;
    if (m_waiting.plans)
        m_stopped.plans = true;
    if (m_waiting.update)
        m_stopped.update = true;
    m_waiting = {};
    if (m_planRunning) {
        m_stopped.plans = true;
        m_planRunning = false;
        if (PlanExecutor* plans = m_modules.Plans())
            plans->Stop();
    }
    m_updateTimer.stop();
    m_checker.Abort();
    m_planTimer.stop();
    m_reminderTimer.stop();
    m_polling = false;
    if (m_reminderWindow)
        m_reminderWindow->close();
    if (m_updateDialog)
        m_updateDialog->reject();
}

void SessionJobs::RestartStopped()
{
    // Copied and cleared first, so calling this twice restarts nothing the second time.
    const Stopped stopped = m_stopped;
    m_stopped = {};
    if (stopped.update)
        startUpdateCheck();
    if (stopped.plans)
        m_planTimer.start(0);
    if (stopped.polling)
        startPolling(m_timings.reminderDelayMs);
}

void SessionJobs::startUpdateCheck()
{
    m_updateTimer.start(m_timings.updateDelayMs);
}

void SessionJobs::startPolling(int firstDelayMs)
{
    m_polling = true;
    m_reminderTimer.start(firstDelayMs);
}

void SessionJobs::runPlans()
{
    PlanExecutor* plans = m_modules.Plans();
    if (!plans)
        return;
    if (!windowsFree()) {
        m_waiting.plans = true;
        return;
    }
    // The run may wait on a window of its own; the home page reloads once it is over.
    const quint64 generation = m_generation;
    // Set before Start, so that a callback arriving during the call is not overwritten afterwards.
    m_planRunning = true;
    // The callback may outlive this object, hence the QPointer, which is tested before the
    // generation is read through it.
    plans->Start([self = QPointer<SessionJobs>(this), generation] {
        if (!self || generation != self->m_generation)
            return; // stopped meanwhile
        self->m_planRunning = false;
        if (self->m_runCommand)
            self->m_runCommand(kRefreshHomeCommand);
        // Queued, so that waiting jobs start only after the executor's callback has returned.
        QTimer::singleShot(0, self, &SessionJobs::resumeWaiting);
    });
}

void SessionJobs::pollReminders()
{
    if (!m_polling)
        return;
    if (!windowsFree()) {
        m_waiting.reminders = true;
        return;
    }
    ReminderService* reminders = m_modules.Reminders();
    QWidget* window = reminders && reminders->IsAnythingDue() ? reminders->CreateReminderWindow() : nullptr;
    // No service, nothing due and no window created all lead to the same result: the next look
    // comes after a full period.
    if (!window) {
        m_reminderTimer.start(m_timings.reminderPeriodMs);
        return;
    }
    // Polling waits until the pop-up is closed, then the period starts.
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_reminderWindow = window;
    const quint64 generation = m_generation;
    // A plain QWidget has no signal for being closed; with WA_DeleteOnClose its destruction tells.
    connect(window, &QObject::destroyed, this, [this, generation] {
        if (generation != m_generation)
            return;
        if (m_polling)
            m_reminderTimer.start(m_timings.reminderPeriodMs);
        QTimer::singleShot(0, this, &SessionJobs::resumeWaiting);
    });
    window->show();
}

void SessionJobs::onUpdateChecked(UpdateChecker::Result result)
{
    // A newer version found at a bad moment needs no second check: showUpdateDialog reads the
    // result from m_checker later. The signal below goes out at once in either case.
    if (result == UpdateChecker::Newer) {
        if (windowsFree())
            showUpdateDialog();
        else
            m_waiting.update = true;
    }
    emit updateCheckFinished(result);
}

void SessionJobs::showUpdateDialog()
{
    const UpdateInfo& info = m_checker.Info();
    auto* dialog = new CDetectUpdateVersion(info.version, info.description);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_updateDialog = dialog;
    const quint64 generation = m_generation;
    // A dialog rejected by StopAll also ends here, and the older generation keeps it from resuming
    // the other jobs.
    connect(dialog, &QDialog::finished, this, [this, generation](int code) {
        if (generation == m_generation)
            onUpdateDialogFinished(code);
    });
    dialog->show();
}

void SessionJobs::onUpdateDialogFinished(int result)
{
    if (result == QDialog::Accepted)
        UpdateChecker::StartUpdater();
    QTimer::singleShot(0, this, &SessionJobs::resumeWaiting);
}

// Besides answering, this starts watching the modal dialog in the way, so a caller that sets its
// m_waiting flag is sure to be tried again.
bool SessionJobs::windowsFree()
{
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // A window shown now would sit blocked, perhaps over the dialog's own buttons.
        if (modal != m_watchedModal) {
            // Only one dialog is watched at a time; when another has become the active one, the
            // filter moves to it.
            if (m_watchedModal)
                m_watchedModal->removeEventFilter(this);
            m_watchedModal = modal;
            modal->installEventFilter(this);
            // Covers a dialog deleted without a Hide event. UniqueConnection keeps a dialog that
            // is watched repeatedly from being connected twice.
            connect(modal, &QObject::destroyed, this, &SessionJobs::resumeWaiting,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        }
        return false;
    }
    return !m_planRunning && !m_reminderWindow && !m_updateDialog;
}

bool SessionJobs::eventFilter(QObject* watched, QEvent* event)
{
    // Hiding is enough, since a dialog may be kept and shown again later instead of being deleted.
    if (watched == m_watchedModal.data() && event->type() == QEvent::Hide) {
        m_watchedModal->removeEventFilter(this);
        m_watchedModal = nullptr;
        // Once the dialog has left its modal state.
        QTimer::singleShot(0, this, &SessionJobs::resumeWaiting);
    }
    return QObject::eventFilter(watched, event);
}

void SessionJobs::resumeWaiting()
{
    // In the order a session starts them; a window one of them opens keeps the others waiting.
    if (m_waiting.plans && windowsFree()) {
        // Cleared before the call, because runPlans sets it again if it still has to wait.
        m_waiting.plans = false;
        runPlans();
    }
    if (m_waiting.reminders && windowsFree()) {
        m_waiting.reminders = false;
        pollReminders();
    }
    // windowsFree is asked anew for each job. If plans and an update wait together and the plan
    // run goes on, the update stays marked until the run's callback comes back here.
    if (m_waiting.update && windowsFree()) {
        m_waiting.update = false;
        showUpdateDialog();
    }
}
