/*
 * Runs the background jobs of a session: the delayed update check, the plan run and the polling
 * for reminders, each set off by its own timer. Work that ends later, in a callback or a window,
 * remembers the generation it began in; StopAll raises that number, so late endings are ignored.
 * StopAll also notes what it interrupted, for RestartStopped to start again.
 */
#include "SessionJobs.h"

#include "foundation/settings/SettingKeys.h"
#include "shell/CDetectUpdateVersion.h"
#include "shell/ModuleRegistry.h"

namespace {
constexpr int kRefreshHomeCommand = 1199;
} // namespace

SessionJobs::SessionJobs(const ModuleRegistry& modules, std::function<void(int)> runCommand, QObject* parent)
    : QObject(parent), m_modules(modules), m_runCommand(std::move(runCommand))
{
    // Single shot, because the reminder timer is armed again by hand: no poll comes while a pop-up
    // is open.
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
    StopAll();
    // StopAll has just noted what it stopped; a full start makes these notes void.
    m_stopped = {};
    if (ReadSetting(SettingKeys::AutoUpdate) != 0)
        startUpdateCheck();
    m_planTimer.start(0);
    startPolling(m_timings.reminderDelayMs);
}

void SessionJobs::StopAll()
{
    // Raised before the windows are closed, because reject emits finished at once: a dialog opened
    // in generation 4 then finds 5, and its answer is dropped.
    ++m_generation;
    // The notes are only added to here, so a second StopAll does not lose what the first one
    // recorded.
    if (IsUpdateCheckPending())
        m_stopped.update = true;
    if (m_planTimer.isActive())
        m_stopped.plans = true;
    // The flag is asked and not the timer, which stands still while a pop-up is open.
    if (m_polling)
        m_stopped.polling = true;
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
    const Stopped stopped = m_stopped;
    m_stopped = {};
    if (stopped.update)
        startUpdateCheck();
    // A run that was cut short is noted like one still waiting for its timer, so it starts anew.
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
    // The run may wait on a window of its own; the home page reloads once it is over.
    const quint64 generation = m_generation;
    m_planRunning = true;
    // The callback may come after this object is gone, so the QPointer is tested before the
    // generation is read.
    plans->Start([self = QPointer<SessionJobs>(this), generation] {
        if (!self || generation != self->m_generation)
            return; // stopped meanwhile
        self->m_planRunning = false;
        if (self->m_runCommand)
            self->m_runCommand(kRefreshHomeCommand);
    });
}

void SessionJobs::pollReminders()
{
    if (!m_polling)
        return;
    ReminderService* reminders = m_modules.Reminders();
    QWidget* window = reminders && reminders->IsAnythingDue() ? reminders->CreateReminderWindow() : nullptr;
    if (!window) {
        m_reminderTimer.start(m_timings.reminderPeriodMs);
        return;
    }
    // Polling waits until the pop-up is closed, then the period starts.
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_reminderWindow = window;
    const quint64 generation = m_generation;
    // A pop-up closed by StopAll may be destroyed only after RestartStopped has set m_polling
    // again; the generation check then keeps it from re-arming the timer that was just started.
    connect(window, &QObject::destroyed, this, [this, generation] {
        if (generation == m_generation && m_polling)
            m_reminderTimer.start(m_timings.reminderPeriodMs);
    });
    window->show();
}

void SessionJobs::onUpdateChecked(UpdateChecker::Result result)
{
    if (result == UpdateChecker::Newer) {
        const UpdateInfo& info = m_checker.Info();
        auto* dialog = new CDetectUpdateVersion(info.version, info.description);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        m_updateDialog = dialog;
        const quint64 generation = m_generation;
        connect(dialog, &QDialog::finished, this, [this, generation](int code) {
            if (generation == m_generation)
                onUpdateDialogFinished(code);
        });
        dialog->show();
    }
    // Emitted for every result, and for a newer version without waiting for the answer to the
    // dialog.
    emit updateCheckFinished(result);
}

void SessionJobs::onUpdateDialogFinished(int result)
{
    if (result == QDialog::Accepted)
        UpdateChecker::StartUpdater();
}
