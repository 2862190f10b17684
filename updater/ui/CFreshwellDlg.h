#pragma once
// "软件升级", the updater's one window: the installed version, the five steps with the current
// one highlighted, the current step's text, file, progress and bytes, and the automatic update
// check. It starts and stops the update engine, turns its signals into texts and at the end
// hands over to the update assistant.
#include "controls/dialogs/OwnDialog.h"
#include "updater/AssistantCommand.h"

#include <QStringList>
#include <functional>

class CButtonST;
class CTextProgress;
class QCheckBox;
class QLabel;
class QProgressBar;
class UpdateEngine;

class CFreshwellDlg : public COwnDialog
{
    Q_OBJECT

protected:
    // OK writes nothing.
    bool Store() override { return NoStore(); }

public:
    // Ends the process when it succeeds; returns only when the assistant could not be started
    // (false, with the reason in `error`).
    using HandOver = std::function<bool(const AssistantCommand& command, QString* error)>;

    // Without an engine the dialog makes its own.
    explicit CFreshwellDlg(UpdateEngine* engine = nullptr, QWidget* parent = nullptr);
    ~CFreshwellDlg() override;

    // The process's command line (its own path first); "start" in it starts the update at once.
    void SetCommandLine(const QStringList& commandLine) { m_commandLine = commandLine; }
    void SetHandOver(HandOver handOver) { m_handOver = std::move(handOver); }

    // Button 1001: starts the engine, or asks the running one to stop.
    void OnStartStop();

    bool IsRunning() const { return m_running; }
    int Step() const { return m_step; }

    CTextProgress* stepList() const { return m_steps; }
    QLabel* versionLabel() const { return m_version; }
    QLabel* stepLabel() const { return m_stepText; }
    QLabel* fileLabel() const { return m_file; }
    QLabel* bytesLabel() const { return m_bytes; }
    QProgressBar* progressBar() const { return m_progress; }
    QCheckBox* autoCheck() const { return m_autoCheck; }
    CButtonST* startButton() const { return m_start; }
    CButtonST* exitButton() const { return m_exit; }

public slots:
    void reject() override;

protected:
    void OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onStep(int step);
    void onDownloading(const QString& name, int position, int count);
    void onBytes(qint64 received, qint64 expected);
    void onCopying(const QString& name, int position, int count);
    void onFinished(int code);
    void refreshStepView();
    void setStartButton(bool running, bool enabled);
    void handOver(bool startMain);

    UpdateEngine* m_engine;
    CTextProgress* m_steps;
    QLabel* m_version;
    QLabel* m_stepText;
    QLabel* m_file;
    QLabel* m_bytes;
    QProgressBar* m_progress;
    QCheckBox* m_autoCheck;
    CButtonST* m_start;
    CButtonST* m_exit;

    QStringList m_commandLine;
    HandOver m_handOver;
    bool m_running = false;
    bool m_engineBusy = false; // from a start until the engine's end
    bool m_stopped = false;    // Stop was pressed during the current run
    bool m_closing = false;
    int m_step = -1;
    double m_installed = 0.0; // of the main program file, read at opening and at each start
};
