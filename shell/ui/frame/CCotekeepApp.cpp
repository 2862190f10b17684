#include "CCotekeepApp.h"
#include "DialogThemeColors.h"

#include "controls/buttons/CHyperLink.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/ModalGuard.h"
#include "foundation/UpdateJournal.h"
#include "controls/dialogs/QtTranslations.h"
#include "foundation/db/Database.h"
#include "foundation/settings/ProgramFolder.h"
#include "foundation/text/StringTable.h"
#include "shell/DatabaseStartCheck.h"
#include "shell/CMainFrame.h"
#include "shell/CUserLogon.h"
#include "shell/DesktopLauncher.h"
#include "shell/SingleInstanceGuard.h"
#include "shell/ThemeColors.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>

// Start-up steps for whoever looks (QT_LOGGING_RULES="cotekeep.startup.debug=true").
Q_LOGGING_CATEGORY(lcStartup, "cotekeep.startup", QtInfoMsg)

CCotekeepApp::CCotekeepApp(const QString& guardName, const QString& guardFolder, QObject* parent)
    : QObject(parent),
      m_guardName(guardName.isEmpty() ? SingleInstanceGuard::DefaultName() : guardName),
      m_guardFolder(guardFolder)
{
}

CCotekeepApp::~CCotekeepApp() = default;

bool CCotekeepApp::InitInstance()
{
    // Qt's own dialogs in the program's language; without the translations they stay in English.
    if (!InstallQtTranslations())
        qCDebug(lcStartup) << "Qt's Chinese translations were not found";
    m_guard = std::make_unique<SingleInstanceGuard>(m_guardName, m_guardFolder);
    switch (m_guard->Start()) {
    case SingleInstanceGuard::Outcome::First:
        break;
    case SingleInstanceGuard::Outcome::Other:
        qCDebug(lcStartup) << "another copy runs; it was asked to come to the front";
        return false;
    case SingleInstanceGuard::Outcome::Unanswered:
        qCDebug(lcStartup) << "another copy holds the lock but does not answer";
        // Two programs must never work on one database.
        OwnMessageBox(QStringLiteral("%1 已经在运行，但它没有回应。\n\n请先关闭正在运行的程序（或等它结束），"
                                     "然后再启动。")
                          .arg(LoadStringText(128)),
                      LoadStringText(128), MB_OK | MB_ICONSTOP);
        return false;
    case SingleInstanceGuard::Outcome::Failed:
        qCDebug(lcStartup) << "the single-instance lock could not be taken:" << m_guard->errorText();
        OwnMessageBox(QStringLiteral("无法确认程序是否已经在运行：%1。\n\n为了不让两个程序同时使用一个数据库，程序不会启动。")
                          .arg(m_guard->errorText()),
                      LoadStringText(128), MB_OK | MB_ICONSTOP);
        return false;
    }

    connect(m_guard.get(), &SingleInstanceGuard::activateRequested, this,
            [] { qCDebug(lcStartup) << "a later start asked for the main window"; });
    // The updater's request goes to the logon dialog or the frame, whichever is there; queued,
    // so the socket's answer goes out first.
    connect(m_guard.get(), &SingleInstanceGuard::closeRequested, this, &CCotekeepApp::onCloseRequested,
            Qt::QueuedConnection);

    // An update cut off half-way is put back before any program file or the book is used.
    QString updateError;
    if (UpdateJournal::RecoverFolder(GetProgramDir(), &updateError) == UpdateJournal::Outcome::Failed)
        OwnMessageBox(updateError, LoadStringText(128), MB_OK | MB_ICONSTOP);

    if (!DatabaseStartCheck::OpenUserDatabase()) {
        qCDebug(lcStartup) << "the user database could not be opened";
        CloseDatabase();
        return false;
    }

    // Closing the logon dialog must not end the program before the frame is there.
    const bool quitOnClose = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    // Nobody has logged on yet: the dialog takes the theme a frame without a user has.
    ApplyToDialogs(ThemeColors::Defaults());
    CUserLogon logon;
    m_logon = &logon;
    const int result = RunLogonDialog(logon);
    m_logon = nullptr;
    QApplication::setQuitOnLastWindowClosed(quitOnClose);
    if (result != CUserLogon::LoggedOn) {
        qCDebug(lcStartup) << "nobody logged on";
        CloseDatabase();
        return false;
    }

    // Web addresses in dialogs open through the one launcher, like every page of the program.
    CHyperLink::setUrlOpener(&DesktopLauncher::OpenUrl);
    m_frame = std::make_unique<CMainFrame>();
    if (m_moduleSetup)
        m_moduleSetup(m_frame->Modules());
    m_frame->SetRequestedUser(logon.m_nPersonNo);
    m_frame->SetDemoDatabase(logon.m_bDemo);
    // Brought up to date before any module reads it.
    if (!m_frame->UpgradeDatabase()) {
        CloseDatabase();
        return false;
    }
    connect(m_guard.get(), &SingleInstanceGuard::activateRequested, m_frame.get(), &CMainFrame::BringToFront);
    m_frame->ShowFrame();
    m_frame->StartUserSession();
    qCDebug(lcStartup) << "session started for user" << m_frame->CurrentUser();
    return true;
}

void CCotekeepApp::onCloseRequested()
{
    if (m_frame) {
        // As the exit command, questions and veto included; refused under an open dialog or box.
        if (!m_frame->RequestClose())
            qCDebug(lcStartup) << "a close request came while a dialog was open; it was refused";
        return;
    }
    // Nobody has logged on: the logon dialog is left as its 退出 button leaves it, and the
    // program ends. Not under a box of its own, which would be closed under its caller.
    if (m_logon && ModalGuard::Innermost() == m_logon.data()) {
        qCDebug(lcStartup) << "a close request came during the logon";
        m_logon->reject();
        return;
    }
    qCDebug(lcStartup) << "a close request came before the logon was ready; it was refused";
}

int CCotekeepApp::ExitInstance(int loopResult)
{
    m_frame.reset();
    CloseDatabase();
    m_guard.reset();
    return loopResult;
}

int CCotekeepApp::RunLogonDialog(CUserLogon& dialog)
{
    QTimer::singleShot(0, &dialog, [] { qCDebug(lcStartup) << "logon dialog shown"; });
    return dialog.DoModal();
}
