#pragma once
// Walks the running program the way a person meets it: the home page's links, the buttons of
// the main toolbar, every entry of the menu bar, and in each view that opens the links of its
// task pane, the buttons of its module toolbar and what its context menus add to them. What it finds is read from the frame (menu
// bar, toolbars, pane, the registered panels), so a view a module registers later is walked
// without a change here. Own dialogs, message boxes, system dialogs and outside programs are
// answered by the test hooks: each dialog is shown, photographed and cancelled, each box
// cancelled, each file dialog cancelled, each launch recorded.
#include <QList>
#include <QSet>
#include <functional>
#include <QString>
#include <QStringList>

class CMainFrame;
class COwnDialog;
class QAction;
struct ShownMessageBox;

struct WalkStep
{
    QString origin;       // where it was found: "menu 用户(&U) > 界面设置(&I)...", "toolbar 首页" ...
    int command = 0;
    int view = 0;         // the view it was triggered in
    bool enabled = true;  // as the person saw it; a greyed one is forced to show it stays closed
    int viewAfter = 0;    // the view current afterwards
    QStringList dialogs;  // class names of the own dialogs shown
    QStringList boxes;    // message box texts
    int systemDialogs = 0;
    QStringList launches; // pages and programs the launcher was asked for
    QStringList dataErrors; // texts that reached the data layer's error box
    QStringList englishTexts; // labels and buttons of the system's dialogs left in English
    QString screenshot;   // of the view it opened, the first time it did
    int listRows = -1;    // rows of the view's list, when the view it opened is one
    // The view's list exported: cells that show an amount or a date but were written as text,
    // or the other way round, one line per column.
    QStringList exportFaults;
    bool settled = true;  // the view it opened finished loading
    // What the dialog probes found wrong, one line each naming the dialog and the field.
    QStringList probeFaults;

    // Something the person would see happened: a view, dialog, box, file dialog or launch.
    bool answered() const
    {
        return viewAfter != view || !dialogs.isEmpty() || !boxes.isEmpty() || systemDialogs > 0 || !launches.isEmpty();
    }
    QString describe() const;
};

// One back or forward step at the end of the walk.
struct HistoryStep
{
    int expected = 0; // the command the frame's list promised
    int reached = 0;  // the view current afterwards
    QStringList dataErrors;
};

// A check run on each of the program's own dialogs the walk opens, before the walk cancels it.
// It may type, press buttons and read the book; what it finds wrong it appends to `faults`, one
// line each that names the dialog and the field. The dialog may be closed when it returns.
using DialogProbe = std::function<void(COwnDialog& dialog, CMainFrame& frame, QStringList* faults)>;
// A check run on each of the program's message boxes the walk meets, while the box counts as open
// (before the walk answers it); what it finds wrong it appends to `faults`.
using BoxProbe = std::function<void(const ShownMessageBox& box, CMainFrame& frame, QStringList* faults)>;

class ProgramWalk
{
public:
    // PNGs go to build/screenshots/<shotFolder>/.
    ProgramWalk(CMainFrame& frame, const QString& shotFolder);

    // Probes run in the order added, each on a dialog still open.
    void AddDialogProbe(DialogProbe probe) { m_probes << std::move(probe); }
    void AddBoxProbe(BoxProbe probe) { m_boxProbes << std::move(probe); }
    // The program's single-instance socket, for probes that reach it as another process does.
    void SetInstanceSocket(const QString& path) { m_instanceSocket = path; }
    const QString& InstanceSocket() const { return m_instanceSocket; }

    // The whole walk; the commands in `skip` (the exit) are left for the caller.
    void Run(const QSet<int>& skip);
    // Back through the whole history, then forward again.
    void WalkHistory(QList<HistoryStep>* back, QList<HistoryStep>* forward);

    const QList<WalkStep>& Steps() const { return m_steps; }
    // The steps, one a line, beside the PNGs (walk.txt), for people to read.
    void WriteLog() const;
    // Waits until the events posted by a command have run.
    static void Settle();

private:
    // How the person reaches it.
    enum class Via { Command, ModuleButton, MainButton, PaneLink, MenuEntry, HomeLink, ContextMenu };
    struct Found
    {
        QString origin;
        int command = 0;
        bool enabled = true;
        Via via = Via::Command;
        unsigned linkId = 0; // of a home page link
        unsigned menuId = 0; // of a context menu
    };
    void walkHomeLinks();
    void walkMainToolbar();
    void walkMenus();
    // Opens a view once and walks its pane and module toolbar.
    void visitView(const Found& found);
    // Runs a command in the current view and comes back to the view if it left it.
    void runInView(const Found& found, int view);
    // As a person does before a row's command: the list's first row chosen and ticked.
    void chooseFirstRow();
    WalkStep run(const Found& found);
    // A greyed entry or button, recorded without pressing it.
    void recordGreyed(const Found& found);
    bool menuEnabled(int command);
    // The context-menu entry of a window of the view, as loaded now; null when there is none.
    QAction* contextEntry(unsigned menuId, int command) const;
    void clickToolbarCommand(bool module, int command);
    // False when a home page on screen did not finish reading within seconds.
    bool waitForHomePage();
    QString shot(const QString& what);
    bool isViewCommand(int command) const;

    CMainFrame& m_frame;
    QString m_folder;
    QList<WalkStep> m_steps;
    QSet<int> m_visitedViews;
    QSet<int> m_shotViews;
    QSet<int> m_skip;
    int m_shots = 0;
    QList<DialogProbe> m_probes;
    QList<BoxProbe> m_boxProbes;
    QString m_instanceSocket;
};
