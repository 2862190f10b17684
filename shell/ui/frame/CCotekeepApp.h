#pragma once
// The main program's start and end: one running copy, the logon, then the main frame with the
// chosen user's session. The frame lives until the program ends.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class CMainFrame;
class CUserLogon;
class ModuleRegistry;
class SingleInstanceGuard;

class CCotekeepApp : public QObject
{
    Q_OBJECT

public:
    // The single-instance lock is taken under `guardName` in `guardFolder` (the defaults are the
    // program's own name and the user's runtime folder).
    explicit CCotekeepApp(const QString& guardName = QString(), const QString& guardFolder = QString(),
                          QObject* parent = nullptr);

    // The modules register their panels and services with the frame through this (the shell
    // does not know them).
    using ModuleSetup = std::function<void(ModuleRegistry&)>;
    void SetModuleSetup(ModuleSetup setup) { m_moduleSetup = std::move(setup); }
    ~CCotekeepApp() override;

    // False ends the program at once: another copy runs (it was asked to come to the front),
    // the lock could not be taken, or nobody logged on.
    bool InitInstance();
    // After the event loop: closes the database; returns the loop's result.
    int ExitInstance(int loopResult);

    CMainFrame* MainFrame() const { return m_frame.get(); }

protected:
    // Runs the logon dialog; tests drive it without a modal loop.
    virtual int RunLogonDialog(CUserLogon& dialog);

private:
    void onCloseRequested();

    QString m_guardName;
    QString m_guardFolder;
    ModuleSetup m_moduleSetup;
    std::unique_ptr<SingleInstanceGuard> m_guard;
    std::unique_ptr<CMainFrame> m_frame;
    QPointer<CUserLogon> m_logon; // while the first logon runs
};
