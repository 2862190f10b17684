#pragma once
// The background jobs of a user session, on the event loop:
//   - the update check: after a delay (15 s) when "AutoUpdate" is set, fetches the update
//     index and, when it lists a newer version, shows "软件升级"; OK starts the updater;
//   - the scheduled bookkeeping: right after the start, books what has fallen due once, then
//     runs command 1199 so that the home page reloads;
//   - the reminder poller: after 10 s, then every 60 s after the previous check or after the
//     reminder pop-up was closed, shows the pop-up when something is due.
// Windows the jobs show are top-level windows without owner; the main window stays usable.
// They come one at a time: a job that would show one waits while a modal dialog is up (the
// daily tip at logon blocks every other window until it is closed) or while a window of
// another job is open, so each can be answered in turn.
// One set of jobs per frame: starting again stops the earlier ones first.
#include "shell/CDetectUpdateVersion.h"
#include "shell/UpdateChecker.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class ModuleRegistry;

class SessionJobs : public QObject
{
    Q_OBJECT

public:
    struct Timings
    {
        int updateDelayMs = 15000;
        int reminderDelayMs = 10000;
        int reminderPeriodMs = 60000;
    };
    // `runCommand` runs a command on the frame (1199 after the scheduled bookkeeping).
    SessionJobs(const ModuleRegistry& modules, std::function<void(int)> runCommand, QObject* parent = nullptr);
    ~SessionJobs() override;

    void SetTimings(const Timings& timings) { m_timings = timings; }

    // Stops whatever runs, then starts the jobs of a new session.
    void StartAll();
    // Stops every job and closes the windows they show; nothing of them runs afterwards.
    void StopAll();
    // Starts again the jobs that the last StopAll ended before they were done (a re-logon
    // that the user cancelled).
    void RestartStopped();

    bool IsPolling() const { return m_polling; }
    // A job waits to show its window (or to start the run that may show one).
    bool IsWaitingForWindows() const { return m_waiting.plans || m_waiting.reminders || m_waiting.update; }
    bool IsUpdateCheckPending() const { return m_updateTimer.isActive() || m_checker.IsRunning(); }
    QWidget* ReminderWindow() const { return m_reminderWindow; }
    CDetectUpdateVersion* UpdateDialog() const { return m_updateDialog; }

signals:
    void updateCheckFinished(UpdateChecker::Result result);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when no modal dialog and no other window of the jobs is open; otherwise false, and
    // the waiting jobs are tried again once the modal dialog is gone.
    bool windowsFree();
    void resumeWaiting();
    void showUpdateDialog();
    void startUpdateCheck();
    void startPolling(int firstDelayMs);
    void runPlans();
    void pollReminders();
    void onUpdateChecked(UpdateChecker::Result result);
    void onUpdateDialogFinished(int result);

    const ModuleRegistry& m_modules;
    std::function<void(int)> m_runCommand;
    Timings m_timings;
    QTimer m_updateTimer;
    QTimer m_planTimer;
    QTimer m_reminderTimer;
    UpdateChecker m_checker;
    bool m_polling = false;
    bool m_planRunning = false;
    // A window's close that arrives after a stop belongs to jobs that are gone.
    quint64 m_generation = 0;
    QPointer<QWidget> m_reminderWindow;
    QPointer<CDetectUpdateVersion> m_updateDialog;
    QPointer<QWidget> m_watchedModal;
    struct Waiting
    {
        bool plans = false;
        bool reminders = false;
        bool update = false;
    } m_waiting;
    struct Stopped
    {
        bool update = false;
        bool plans = false;
        bool polling = false;
    } m_stopped;
};
