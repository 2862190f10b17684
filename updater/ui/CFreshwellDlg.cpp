/*
 * Runs one update at a time and shows how it goes. OnStartStop starts or stops the engine, whose
 * signals come back through onStep, onDownloading, onBytes and onCopying until onFinished ends the
 * run. m_running turns false as soon as a stop is asked for, while m_engineBusy holds until the
 * engine reports its end, so the two differ in between. m_step serves both as the engine's step
 * number and as the row in the step list. Leaving through reject, or with Yes after a successful
 * update, goes through handOver first.
 */
#include "CFreshwellDlg.h"

#include "CTextProgress.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/DialogTheme.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/UpdateJournal.h"
#include "foundation/UpdateServer.h"
#include "foundation/paint/DialogUnits.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/IconTable.h"
#include "foundation/settings/ProgramFolder.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/StringTable.h"
#include "updater/AssistantHandOver.h"
#include "updater/UpdateEngine.h"
#include "updater/UpdateResultView.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>

namespace {
constexpr int kProductTitleId = 1;
constexpr int kProgramIcon = 128;
constexpr int kStopQuestion = 45002;
constexpr int kStartMainQuestion = 45016;
// A COLORREF holds blue in the high byte and red in the low one: 0xFEEBDE is red DE, green EB,
// blue FE, a pale blue.
constexpr COLORREF kBackColour = 0xFEEBDE;
constexpr COLORREF kButtonColour = 0xE6B450;
constexpr COLORREF kStepBack = 0xF08046;
constexpr COLORREF kStepText = 0xFFFFFF;
constexpr COLORREF kStepCurrent = 0x00FF00;

QString productTitle()
{
    return LoadStringText(kProductTitleId);
}

QLabel* label(const char* id, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(id));
    return label;
}
} // namespace

// An engine made here is a child of the dialog and is deleted with it; one passed in keeps the
// parent it had. The command line and the hand-over start with working defaults, which
// SetCommandLine and SetHandOver replace.
CFreshwellDlg::CFreshwellDlg(UpdateEngine* engine, QWidget* parent)
    : COwnDialog(parent),
      m_engine(engine ? engine : new UpdateEngine(this)),
      m_steps(new CTextProgress(this)),
      m_version(label("1002", this)),
      m_stepText(label("1003", this)),
      m_file(label("1005", this)),
      m_bytes(label("1006", this)),
      m_progress(new QProgressBar(this)),
      m_autoCheck(new QCheckBox(this)),
      m_start(new CButtonST(QStringLiteral("开始升级(&S)"), this)),
      m_exit(new CButtonST(QStringLiteral("退出(&X)"), this)),
      m_commandLine(QCoreApplication::arguments()),
      m_handOver([](const AssistantCommand& command, QString* error) { return HandOverToAssistant(command, error); })
{
    setObjectName(QStringLiteral("102"));
    setWindowTitle(QStringLiteral("软件升级"));
    setWindowIcon(LoadIconById(kProgramIcon));
    const DialogUnits units(DefaultGuiFont());
    // The size is given in dialog units, so it follows the default font; resizeEvent lays out the
    // controls within it.
    setFixedSize(units.toPixelsX(300), units.toPixelsY(150));
    m_progress->setObjectName(QStringLiteral("1004"));
    m_progress->setTextVisible(false);
    m_autoCheck->setObjectName(QStringLiteral("1008"));
    m_start->setObjectName(QStringLiteral("1001"));
    m_exit->setObjectName(QStringLiteral("2"));
    m_start->setDefault(true);
    m_stepText->setWordWrap(true);

    connect(m_start, &CButtonST::clicked, this, &CFreshwellDlg::OnStartStop);
    connect(m_exit, &CButtonST::clicked, this, &CFreshwellDlg::reject);
    // Bound to clicked, which only the user triggers: the setChecked in OnInitDialog therefore
    // does not write the setting back.
    connect(m_autoCheck, &QCheckBox::clicked, this,
            [](bool checked) { WriteSetting(SettingKeys::AutoUpdate, checked ? 1 : 0); });
    connect(m_engine, &UpdateEngine::stepStarted, this, &CFreshwellDlg::onStep);
    connect(m_engine, &UpdateEngine::downloadingFile, this, &CFreshwellDlg::onDownloading);
    connect(m_engine, &UpdateEngine::downloadProgress, this, &CFreshwellDlg::onBytes);
    connect(m_engine, &UpdateEngine::copyingFile, this, &CFreshwellDlg::onCopying);
    connect(m_engine, &UpdateEngine::finished, this, &CFreshwellDlg::onFinished);
    // Only Yes lets the engine go on; every other answer counts as no.
    m_engine->SetQuestion([this](const QString& text) {
        return OwnMessageBox(text, QString(), MB_YESNO | MB_ICONQUESTION, this) == IDYES;
    });
}

CFreshwellDlg::~CFreshwellDlg() = default;

void CFreshwellDlg::OnInitDialog()
{
    SetThemeBackColor(kBackColour);
    SetThemeButtonColor(kButtonColour);
    COwnDialog::OnInitDialog();
    SetButtonBackColor(m_start, kButtonColour);
    SetButtonBackColor(m_exit, kButtonColour);
    // The order must match the engine's step numbers, since m_step is used as the row index; the
    // last row, 4, is set by onFinished.
    for (const char* step : {"连接服务器", "下载升级文件", "校验升级文件", "更新升级文件", "升级结束"})
        m_steps->AddItem(QString::fromUtf8(step));
    m_steps->SetBkColor(kStepBack);
    m_steps->SetTextColors(kStepText, kStepCurrent);
    m_installed = GetInstalledVersion();
    m_version->setText(QStringLiteral("%1当前版本：%2").arg(productTitle()).arg(m_installed, 0, 'f', 2));
    m_autoCheck->setChecked(ReadSetting(SettingKeys::AutoUpdate) != 0);
    m_autoCheck->setText(QStringLiteral("%1启动后自动检测是否有升级版本").arg(productTitle()));
    // Comes after the rows and the version text are set, so that nothing above can overwrite what
    // a started run shows.
    if (StartsUpdateAtOnce(m_commandLine))
        OnStartStop();
    // With m_step still -1 this hides the step text, file, progress bar and bytes.
    refreshStepView();
}

// The step list takes the left three tenths, the rest stands beside it with 16 pixel margins. A
// client width of 600 gives a list of 180, a left edge of 196 and a text width of 388. Texts are
// stacked from the top, the check box and buttons from the bottom.
void CFreshwellDlg::resizeEvent(QResizeEvent* event)
{
    COwnDialog::resizeEvent(event);
    const QRect client = rect();
    const int listWidth = client.width() * 3 / 10;
    m_steps->setGeometry(0, 0, listWidth, client.height());
    const int left = listWidth + 16;
    const int width = client.width() - left - 16;
    const int line = fontMetrics().height() + 6;
    m_version->setGeometry(left, 16, width, line);
    m_stepText->setGeometry(left, 16 + line + 10, width, 2 * line);
    m_file->setGeometry(left, 16 + 3 * line + 14, width, line);
    m_progress->setGeometry(left, 16 + 4 * line + 18, width, 18);
    m_bytes->setGeometry(left, 16 + 5 * line + 22, width, line);
    const QSize button(96, 28);
    const int top = client.height() - button.height() - 14;
    m_autoCheck->setGeometry(left, top - line - 12, width, line);
    m_exit->setGeometry(client.width() - 16 - button.width(), top, button.width(), button.height());
    // Placed from the exit button's position, so that one has to be set first.
    m_start->setGeometry(m_exit->x() - 12 - button.width(), top, button.width(), button.height());
}

void CFreshwellDlg::setStartButton(bool running, bool enabled)
{
    m_start->setText(running ? QStringLiteral("停止(&S)") : QStringLiteral("开始升级(&S)"));
    m_start->setEnabled(enabled);
}

// One button, two meanings, chosen by m_running. A stop only asks: m_engineBusy stays set until
// onFinished, and until then a new start is refused.
void CFreshwellDlg::OnStartStop()
{
    if (m_running) {
        m_engine->Stop();
        m_running = false;
        m_stopped = true;
        // Pressable again once the engine has really ended, so two runs never overlap.
        setStartButton(false, !m_engineBusy);
        return;
    }
    if (m_engineBusy)
        return;
    // Read again for each run, as an earlier one may have replaced the program file.
    m_installed = GetInstalledVersion();
    // The flags are set before Start, so a signal sent from within it already finds the run
    // recorded.
    m_running = true;
    m_engineBusy = true;
    m_stopped = false;
    setStartButton(true, true);
    m_engine->Start();
}

void CFreshwellDlg::refreshStepView()
{
    // SetCurrent ignores -1, so no row is highlighted before the first step.
    m_steps->SetCurrent(m_step);
    m_stepText->setVisible(m_step >= 0);
    const bool withFile = m_step == UpdateEngine::Download || m_step == UpdateEngine::CloseAndCopy;
    m_file->setVisible(withFile);
    m_progress->setVisible(withFile);
    m_bytes->setVisible(m_step == UpdateEngine::Download);
}

void CFreshwellDlg::onStep(int step)
{
    // Indexed by step, 0 to 3; the text of the final step depends on the result and comes from
    // onFinished.
    static const int texts[] = {45017, 45018, 45021, 45019};
    m_step = step;
    if (step >= 0 && step < 4)
        m_stepText->setText(LoadStringText(texts[step]));
    // The new version is taken from the engine's Info here, and the bar goes back to percent,
    // since onCopying of an earlier run may have left it counting files.
    if (step == UpdateEngine::Download) {
        m_version->setText(QStringLiteral("%1 从 %2 升级到 %3 版本")
                               .arg(productTitle())
                               .arg(m_installed, 0, 'f', 2)
                               .arg(m_engine->Info().version, 0, 'f', 2));
        m_file->clear();
        m_bytes->clear();
        m_progress->setRange(0, 100);
        m_progress->setValue(0);
    }
    refreshStepView();
}

void CFreshwellDlg::onDownloading(const QString& name, int position, int count)
{
    m_stepText->setText(QStringLiteral("共有%1个文件，正在下载第%2个文件").arg(count).arg(position));
    m_file->setText(name);
}

void CFreshwellDlg::onBytes(qint64 received, qint64 expected)
{
    // A size of zero would divide by zero below.
    if (expected == 0)
        return;
    m_progress->setRange(0, 100);
    // Multiplied before dividing, or the whole-number division would stay 0 until the end. 150000
    // of 600000 bytes gives 25, shown as 146 KB / 585 KB because the rest is cut off.
    m_progress->setValue(int(received * 100 / expected));
    m_bytes->setText(QStringLiteral("( %1 KB / %2 KB)").arg(received / 1024).arg(expected / 1024));
}

void CFreshwellDlg::onCopying(const QString& name, int position, int count)
{
    m_stepText->setText(QStringLiteral("共有%1个文件，正在更新第%2个文件").arg(count).arg(position));
    m_file->setText(name);
    // Counts files instead of percent: file 3 of 12 fills a quarter.
    m_progress->setRange(0, count);
    m_progress->setValue(position);
}

// Settles the state and the step text before any message box opens, because a box runs its own
// event loop and the window can be used behind the code's back of a pending question.
void CFreshwellDlg::onFinished(int code)
{
    m_engineBusy = false;
    m_step = 4;
    refreshStepView();
    const UpdateResultView view = UpdateResultView::ForResult(code, m_stopped);
    m_running = false;
    setStartButton(false, view.startEnabled);
    // A file that could not be replaced is named with its reason.
    const QString text = code == UpdateEngine::CopyFailed && !m_engine->FailureDetail().isEmpty()
                             ? view.Text() + QLatin1Char('\n') + m_engine->FailureDetail()
                             : view.Text();
    m_stepText->setText(text);
    // While the window closes only the outcome is kept: the closing hands over.
    if (m_closing)
        return;
    if (view.messageBox)
        OwnMessageBox(text, QString(), MB_OK | MB_ICONINFORMATION, this);
    if (view.succeeded
        && OwnMessageBox(LoadStringText(kStartMainQuestion).arg(productTitle()), QString(), MB_YESNO | MB_ICONQUESTION,
                         this)
               == IDYES) {
        // Followed by done, not reject, which would hand over a second time without starting the
        // program.
        handOver(true);
        done(IDOK);
    }
}

// Does nothing when the command is empty or no hand-over function is set; calling an empty
// std::function would throw.
void CFreshwellDlg::handOver(bool startMain)
{
    // The updater's own file was installed with the others: the assistant only starts the program.
    const AssistantCommand command = AssistantCommand::ForHandOver(false, startMain, GetProgramDir(),
                                                                   UpdateJournal(GetProgramDir()).DownloadFolder(),
                                                                   m_engine->OwnFile());
    if (command.command.isEmpty() || !m_handOver)
        return;
    // Said rather than lost: the user then knows why the program does not start.
    QString error;
    if (!m_handOver(command, &error) && !error.isEmpty())
        OwnMessageBox(error, QString(), MB_OK | MB_ICONERROR, this);
}

void CFreshwellDlg::reject()
{
    // Already waiting for the engine to end: one close is enough.
    if (m_closing)
        return;
    // After a stop m_running is already false, so the question is skipped, but the wait below
    // still applies while the engine is busy.
    if (m_running) {
        if (OwnMessageBoxId(kStopQuestion, 0, MB_YESNO | MB_ICONQUESTION, this) != IDYES)
            return;
        OnStartStop();
    }
    // Set before waiting: onFinished then shows no boxes, and a further close during the wait
    // returns at the top.
    m_closing = true;
    // A download is aborted, a copy runs to its end: no program file is left half-written.
    if (m_engineBusy) {
        // The nested loop keeps the window alive while the engine ends. onFinished was connected
        // first and the quit is queued, so the outcome is recorded before the wait is over.
        QEventLoop wait;
        connect(m_engine, &UpdateEngine::finished, &wait, &QEventLoop::quit, Qt::QueuedConnection);
        wait.exec();
    }
    // Done while the window still exists, as it is the parent of a possible error box.
    handOver(false);
    COwnDialog::reject();
}
