/*
 * Drives the running main frame the way a person would, through home links, task panes, toolbars,
 * context menus and the menu bar, and keeps a record of what each command did. Commands are first
 * gathered as Found entries, then sent by run(), which answers dialogs and boxes by script and
 * adds a WalkStep. visitView() explores a view on its first visit and calls itself for commands
 * that open further views, so the shared set of visited views is what ends the walk. Run() does
 * the whole round; WriteLog() and WalkHistory() are of use after it.
 */
#include "ProgramWalk.h"

#include "controls/bars/CDToolBar.h"
#include "controls/base/CWndWithMenu.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnDialog.h"
#include "controls/dialogs/SystemDialogScript.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/PlainMessage.h"
#include "shell/CCkCtrlWnd.h"
#include "shell/CCtrlWndMain.h"
#include "shell/CHomeWnd.h"
#include "shell/CMainFrame.h"
#include "shell/COwnPrintDialog.h"
#include "shell/CExcelWrapper.h"
#include "shell/DesktopLauncher.h"
#include "shell/ExportFiles.h"
#include "shell/ExportRunner.h"
#include "shell/MainMenuBuilder.h"
#include "shell/PaneItem.h"
#include "shell/PanelCommands.h"
#include "support/Screenshot.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
// More than any one command shows; the rest would count as unanswered.
constexpr int AnswersPerCommand = 40;

// Menu texts carry their shortcut after a tab: "Print\tCtrl+P" gives "Print". A mnemonic stays in.
QString plainText(QString text)
{
    text = text.section(QLatin1Char('\t'), 0, 0);
    return text;
}

// The entries of a menu, depth first, with the path of pop-up titles that leads to them.
void collectMenu(const QMenu* menu, const QString& path, QList<std::pair<QString, int>>* out)
{
    // An entry's command number is kept in the action's data; an entry without a number, or with
    // 0, is left out. A pop-up itself is not listed, only what is in it.
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString here = path + QStringLiteral(" > ") + plainText(action->text());
        if (action->menu())
            collectMenu(action->menu(), here, out);
        else if (action->data().toInt() != 0)
            out->append({here, action->data().toInt()});
    }
}

// The visible labels and buttons of a dialog whose text has Latin letters and no Chinese:
// what Qt's translations left in English. Button mnemonics ("(&O)") don't count.
QStringList englishTexts(const QWidget& dialog)
{
    // Two letters in a row are needed, so the lone letter of "(&O)" does not match but "Open"
    // does.
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]{2,}"));
    // Chinese characters or punctuation: "HTML(&H)：" is translated.
    static const QRegularExpression chinese(QStringLiteral("[\\p{Han}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]"));
    QStringList found;
    // isVisibleTo asks whether the widget would show if the dialog did, so pages and controls
    // hidden inside the dialog are passed over.
    const auto check = [&](const QWidget* widget, const QString& text) {
        if (widget->isVisibleTo(&dialog) && text.contains(latin) && !text.contains(chinese))
            found << text;
    };
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        check(label, label->text());
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        check(button, button->text());
    return found;
}

// The visible command links of the task pane, top to bottom.
void collectPane(const std::vector<std::unique_ptr<PaneItem>>& items, QList<std::pair<PaneItem*, QString>>* out)
{
    // An item's children follow it directly, and are searched even when the item itself is no
    // link. The pointers lead into the pane's own tree, so they hold only until the pane is
    // rebuilt.
    for (const auto& item : items) {
        if (item->type == PaneItem::CommandLink && item->command != 0 && !item->text.isEmpty())
            out->append({item.get(), item->text});
        collectPane(item->children, out);
    }
}
// The list as the export command writes it, read back: a cell that shows an amount ("12.50",
// "5.0%") must be a number, one that shows a day must be a date, and a number or date must
// show what the list shows.
QStringList exportFaults(const CListWnd& list)
{
    // A decimal point is required: "12.50" and "-5.0%" match, "12" and "1,200.00" do not.
    static const QRegularExpression amount(QStringLiteral("^-?[0-9]+\\.[0-9]+%?$"));
    // Matches "2024-03-05", "2024-03-05 14:30" and "2024-03-05 14:30:59".
    static const QRegularExpression day(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}( [0-9]{2}:[0-9]{2}(:[0-9]{2})?)?$"));
    // The folder and the file go when the function returns, so the cells are read back before
    // that.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.xlsx"));
    CExcelWrapper sheet;
    ExportRunner::WriteList(sheet, list, QStringLiteral("list"), nullptr, nullptr);
    QString error;
    // A file that can't be written is reported as the single fault, with the reason.
    if (!sheet.SaveAs(path, &error))
        return {QStringLiteral("not written: ") + error};
    const QHash<QString, XlsxCell> cells = XlsxCells(path);
    QStringList faults;
    for (int c = 0; c < list.GetColumnCount(); ++c) {
        const ListColumn& column = list.model().columns().at(c);
        for (int r = 0; r < list.GetItemCount(); ++r) {
            const QString text = list.GetItemText(r, c);
            // An empty text says nothing about the type the cell should have.
            if (text.isEmpty())
                continue;
            // List row 0 is looked up as sheet row 2, row 1 as 3; the column number is used as it
            // is. A cell missing from the file comes back as a default one.
            const XlsxCell cell = cells.value(CExcelWrapper::GetCellRef(r + 2, c));
            QString fault;
            // The first case that applies names the fault. "12.50" must be a number that is not a
            // date, and "2024-03-05" must be a date. A number cell is also accepted for a whole
            // number such as "7", but not for a text such as "A-15". A "7" stored as text is no
            // fault, since it may be a code.
            if (amount.match(text).hasMatch() && (!cell.number || cell.isDate()))
                fault = QStringLiteral("an amount written as text");
            else if (day.match(text).hasMatch() && !cell.isDate())
                fault = QStringLiteral("a date written as text");
            else if (cell.number && !amount.match(text).hasMatch() && !day.match(text).hasMatch()
                     && !QRegularExpression(QStringLiteral("^-?[0-9]+$")).match(text).hasMatch())
                fault = QStringLiteral("a text written as a number");
            if (!fault.isEmpty()) {
                faults << QStringLiteral("column %1 \"%2\", row %3 \"%4\": %5")
                              .arg(c).arg(column.title).arg(r).arg(text, fault);
                // One fault is enough for a column: the rest of its rows would mostly repeat it.
                break;
            }
        }
    }
    return faults;
}
} // namespace

// Only what happened is added after the fixed start, so a plain step stays short, for example
// "main toolbar > X [701] in view 5 -> view 9 (12 rows)". A negative row count means that no list
// was counted.
QString WalkStep::describe() const
{
    QString text = QStringLiteral("%1 [%2] in view %3").arg(origin).arg(command).arg(view);
    if (!enabled)
        text += QStringLiteral(" (greyed)");
    if (viewAfter != view)
        text += QStringLiteral(" -> view %1").arg(viewAfter);
    if (listRows >= 0)
        text += QStringLiteral(" (%1 rows)").arg(listRows);
    if (!dialogs.isEmpty())
        text += QStringLiteral(" dialogs: ") + dialogs.join(QStringLiteral(", "));
    if (!boxes.isEmpty())
        text += QStringLiteral(" boxes: ") + boxes.join(QStringLiteral(" | "));
    if (systemDialogs > 0)
        text += QStringLiteral(" file dialogs: %1").arg(systemDialogs);
    if (!launches.isEmpty())
        text += QStringLiteral(" launched: ") + launches.join(QStringLiteral(", "));
    return text;
}

ProgramWalk::ProgramWalk(CMainFrame& frame, const QString& shotFolder)
    : m_frame(frame)
    , m_folder(shotFolder)
{
    // mkpath also makes missing parent folders and accepts a folder that is already there.
    QDir(QStringLiteral(SCREENSHOT_DIR)).mkpath(m_folder);
}

void ProgramWalk::WriteLog() const
{
    // Replaces the log of an earlier walk. If the file can't be opened the log is silently left
    // out; the steps themselves remain.
    QFile file(QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(m_folder + QStringLiteral("/walk.txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    for (const WalkStep& step : m_steps)
        file.write((step.describe() + QLatin1Char('\n')).toUtf8());
}

void ProgramWalk::Settle()
{
    // Queued commands, zero timers and the home page's stages run from the event loop.
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // processEvents alone leaves objects given to deleteLater alive, and the searches with
    // findChildren could still come upon windows of a replaced panel.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Tells commands that open a panel, which are explored by visitView, from those that act within
// one.
bool ProgramWalk::isViewCommand(int command) const
{
    return PanelForCommand(command) != PanelKind::None;
}

QString ProgramWalk::shot(const QString& what)
{
    // The counter goes up with each call and is padded to three digits, so files sort in the order
    // they were taken: the first is "001-", the twelfth "012-".
    return QStringLiteral("%1/%2-%3").arg(m_folder).arg(++m_shots, 3, 10, QLatin1Char('0')).arg(what);
}

// True at once when the current panel is not the home page or has no page. Otherwise it runs
// events for up to 5 seconds until the page's stages are complete, and false means they were not.
bool ProgramWalk::waitForHomePage()
{
    auto* home = qobject_cast<CCtrlWndMain*>(m_frame.CurrentPanel());
    if (!home || !home->Page())
        return true;
    return QTest::qWaitFor([home] { return home->Page()->stages().IsComplete(); }, 5000);
}

void ProgramWalk::Run(const QSet<int>& skip)
{
    // Checked by command number. Home links are run without that check, as they are found by link
    // id and carry command 0.
    m_skip = skip;
    (void)waitForHomePage(); // the first step sees it again
    // The person starts on the home page: its links, then its pane, which leads to every module.
    walkHomeLinks();
    visitView({QStringLiteral("home page"), PanelCommands::Home, true});
    walkMainToolbar();
    walkMenus();
}

// Puts the command in the log without sending it, so the view before and after is the same.
void ProgramWalk::recordGreyed(const Found& found)
{
    WalkStep step;
    step.origin = found.origin;
    step.command = found.command;
    step.view = step.viewAfter = m_frame.GetCurrentPanelID();
    step.enabled = false;
    m_steps << step;
}

// Sends one command by the route it was found on and records what came of it. The scripts have to
// be in place first, because a command that opens a modal dialog does not return until the dialog
// is answered. They stay until the queue has run, and are then read into the step. The first
// arrival at a view also gets a look at the list and a screenshot.
WalkStep ProgramWalk::run(const Found& found)
{
    WalkStep step;
    step.origin = found.origin;
    step.command = found.command;
    step.view = m_frame.GetCurrentPanelID();
    step.enabled = found.enabled;
    {
        // The scripts and recorders live for this block only, so what they hold belongs to this
        // one step.
        PlainMessageRecorder dataErrors;
        MessageBoxScript boxes;
        SystemDialogScript fileDialogs;
        // The system's dialogs as the person would see them, in the program's language.
        fileDialogs.setLook([this, &step](QDialog& dialog) {
            const QString name = QString::fromLatin1(dialog.metaObject()->className());
            step.dialogs << name;
            step.englishTexts << englishTexts(dialog);
            saveScreenshot(&dialog, shot(QStringLiteral("%1-%2").arg(step.command).arg(name)));
        });
        boxes.setLook([this, &step](const ShownMessageBox& box) {
            for (const BoxProbe& probe : m_boxProbes)
                probe(box, m_frame, &step.probeFaults);
        });
        LauncherScript launcher;
        // Whatever the machine has: the walk's desktop has a calculator.
        launcher.setInstalled({QStringLiteral("/usr/bin/gnome-calculator")});
        DialogScript dialogs;
        // Lined up in advance, as nothing can be added from here while the command is held up in a
        // dialog. One command may bring up several, one after another or one over another.
        for (int i = 0; i < AnswersPerCommand; ++i) {
            // Cancel: whatever the box asks (delete? overwrite?), nothing is changed.
            boxes.answer(IDCANCEL);
            dialogs.next([this, &step](COwnDialog& dialog) {
                const QString name = QString::fromLatin1(dialog.metaObject()->className());
                step.dialogs << name;
                saveScreenshot(&dialog, shot(QStringLiteral("%1-%2").arg(step.command).arg(name)));
                for (const DialogProbe& probe : m_probes) {
                    // A probe may have closed the dialog; the remaining ones then have nothing to
                    // work on.
                    if (!dialog.isVisible())
                        break;
                    probe(dialog, m_frame, &step.probeFaults);
                }
            });
        }
        // The print dialog is the system's, with a runner of its own.
        const COwnPrintDialog::Runner printRunner = COwnPrintDialog::SetRunner([this, &step](COwnPrintDialog& dialog) {
            step.dialogs << QStringLiteral("COwnPrintDialog");
            step.englishTexts << englishTexts(dialog);
            saveScreenshot(&dialog, shot(QStringLiteral("%1-COwnPrintDialog").arg(step.command)));
            return int(IDCANCEL);
        });
        // Buttons get a real mouse click; pane and home links are sent as the signal that a click
        // on them gives. A menu action is looked up again at this moment, and if it is gone
        // nothing is sent, though the step is still recorded.
        switch (found.via) {
        case Via::Command: m_frame.ExecuteCommand(found.command); break;
        case Via::ModuleButton: clickToolbarCommand(true, found.command); break;
        case Via::MainButton: clickToolbarCommand(false, found.command); break;
        case Via::PaneLink: emit m_frame.CurrentPanel()->paneCommand(found.command); break;
        case Via::HomeLink:
            if (auto* home = qobject_cast<CCtrlWndMain*>(m_frame.CurrentPanel()))
                emit home->Page()->buttonClicked(found.linkId);
            break;
        case Via::ContextMenu:
            if (QAction* action = contextEntry(found.menuId, found.command))
                action->trigger();
            break;
        case Via::MenuEntry:
            if (QAction* action = MainMenuBuilder::FindCommand(m_frame.menuBar(), found.command))
                action->trigger();
            break;
        }
        // Still inside the block: a queued command may open a dialog or box only now, and needs
        // the scripts to answer it.
        Settle();
        COwnPrintDialog::SetRunner(printRunner);
        for (const ShownMessageBox& box : boxes.shown())
            step.boxes << box.text;
        step.systemDialogs = int(fileDialogs.shown().size());
        // A launch without a program is shown by its address.
        for (const LaunchRequest& request : launcher.requests())
            step.launches << (request.program.isEmpty() ? request.url.toString() : request.program);
        step.dataErrors = dataErrors.texts();
    }
    step.viewAfter = m_frame.GetCurrentPanelID();
    // True when the command asked for a panel of the kind now open, even if it was open before.
    // Going to the home page from the home page changes no view, and without this its picture
    // would not be taken.
    const bool named = isViewCommand(step.command) && PanelForCommand(step.viewAfter) == PanelForCommand(step.command);
    // Each view is looked at once, on first arrival; later steps that end there skip the wait, the
    // export and the picture.
    if (m_frame.CurrentPanel() && (step.viewAfter != step.view || named) && !m_shotViews.contains(step.viewAfter)) {
        m_shotViews.insert(step.viewAfter);
        step.settled = waitForHomePage();
        // A view whose main content is not a list gets no row count and no export check.
        if (auto* list = qobject_cast<CListWnd*>(m_frame.CurrentPanel()->MainContent())) {
            step.listRows = list->GetItemCount();
            step.exportFaults = exportFaults(*list);
        }
        step.screenshot = saveScreenshot(&m_frame, shot(QStringLiteral("view-%1").arg(step.viewAfter)));
    }
    m_steps << step;
    return step;
}

// Runs the command on each call, but goes through the view's own commands only the first time. If
// A links to B and B back to A, the link in B runs A once more, returns without exploring it, and
// the loop in B then goes on.
void ProgramWalk::visitView(const Found& found)
{
    if (m_skip.contains(found.command))
        return;
    const bool first = !m_visitedViews.contains(found.command);
    m_visitedViews.insert(found.command);
    // A greyed one is forced: it must stay closed (the test checks).
    run(found.enabled ? found : Found{found.origin, found.command, false, Via::Command});
    const int view = m_frame.GetCurrentPanelID();
    // Panels are compared by kind rather than by number, because the view reached may have another
    // number than the command. A view that did not open, or was greyed, is not explored.
    if (!first || !found.enabled || PanelForCommand(view) != PanelForCommand(found.command) || !m_frame.CurrentPanel())
        return;

    // The task pane's links, then the module toolbar's buttons, as found now.
    QList<Found> inView;
    QList<std::pair<PaneItem*, QString>> links;
    collectPane(m_frame.CurrentPanel()->paneTree().topLevel(), &links);
    for (const auto& [item, text] : links)
        inView << Found{QStringLiteral("pane of %1 > %2").arg(view).arg(text), int(item->command & 0xFFFF),
                        item->enabled, Via::PaneLink};
    for (const ToolBarItem& button : m_frame.ModuleToolbar()->buttons().buttons()) {
        if (button.isSeparator() || button.command == 0)
            continue;
        const QString origin = QStringLiteral("toolbar of %1 > %2").arg(view).arg(button.caption());
        inView << Found{origin, int(button.command), button.enabled, Via::ModuleButton};
        // A button's drop-down entries are sent as plain commands. One that repeats the button's
        // own command is left out, as the button already covers it.
        for (const ToolBarItem& entry : button.items)
            if (!entry.isSeparator() && entry.command != 0 && entry.command != button.command)
                inView << Found{origin + QStringLiteral(" > ") + entry.caption(), int(entry.command), entry.enabled,
                                Via::Command};
    }
    // The context menus of the view's windows: what they add to the pane and the toolbar.
    QSet<int> seen;
    for (const Found& next : inView)
        seen.insert(next.command);
    for (CWndWithMenu* window : m_frame.findChildren<CWndWithMenu*>()) {
        if (!window->isVisible() || !window->contextMenu())
            continue;
        QList<std::pair<QString, int>> entries;
        collectMenu(window->contextMenu(), QStringLiteral("context menu of %1").arg(view), &entries);
        for (const auto& [origin, command] : entries) {
            if (seen.contains(command))
                continue;
            seen.insert(command);
            // An entry that can't be found again counts as greyed.
            QAction* action = contextEntry(window->GetMenuId(), command);
            Found found{origin, command, action && action->isEnabled(), Via::ContextMenu};
            // run() needs it to find the menu's window again.
            found.menuId = window->GetMenuId();
            inView << found;
        }
    }
    for (const Found& next : inView) {
        if (isViewCommand(next.command))
            visitView(next);
        else
            runInView(next, view);
        // The commands gathered belong to this view, so it is brought back whenever one has led
        // away. This way back is no step in the log. If the view can't be reached, the rest of its
        // commands are given up.
        if (m_frame.GetCurrentPanelID() != view) {
            m_frame.ExecuteCommand(view);
            Settle();
            if (m_frame.GetCurrentPanelID() != view)
                return;
        }
    }
}

void ProgramWalk::runInView(const Found& found, int view)
{
    if (m_skip.contains(found.command) || m_frame.GetCurrentPanelID() != view)
        return;
    if (found.enabled) {
        // Done before every command, since the one before may have changed the choice or refilled
        // the list.
        chooseFirstRow();
        run(found);
    } else
        recordGreyed(found); // a greyed button of the view's own is not something to press
}

// The row is both made current and checked, so commands find something to work on whichever of the
// two they read. Without a list, or with an empty one, nothing is chosen.
void ProgramWalk::chooseFirstRow()
{
    CCkCtrlWnd* panel = m_frame.CurrentPanel();
    auto* list = panel ? qobject_cast<CListWnd*>(panel->MainContent()) : nullptr;
    if (!list || list->GetItemCount() == 0)
        return;
    list->SetCurSel(0);
    list->SetItemsChecked({0}, true);
}

// Takes the module toolbar for true and the main toolbar for false, and clicks the first button
// that has the command.
void ProgramWalk::clickToolbarCommand(bool module, int command)
{
    CDToolBar* bar = module ? m_frame.ModuleToolbar() : m_frame.MainToolbar();
    for (const ToolBarItem& button : bar->buttons().buttons()) {
        if (button.isSeparator() || int(button.command) != command)
            continue;
        // A button without a face on the bar can't be clicked; the command then goes to the frame
        // directly, as below.
        const QRect face = bar->buttonRect(button.id);
        if (face.isEmpty())
            break;
        // Left of the middle: a button with a list has its arrow on the right.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(face.left() + 6, face.center().y()));
        return;
    }
    m_frame.ExecuteCommand(command); // not on the bar as found: sent as the button would
}

// Looks afresh at the windows now visible instead of keeping actions, which may be gone once a
// view is replaced. Entries of nested pop-ups are found too; null means no visible window with
// this menu has the command.
QAction* ProgramWalk::contextEntry(unsigned menuId, int command) const
{
    for (CWndWithMenu* window : m_frame.findChildren<CWndWithMenu*>()) {
        if (!window->isVisible() || !window->contextMenu() || window->GetMenuId() != menuId)
            continue;
        for (QAction* action : window->contextMenu()->findChildren<QAction*>())
            if (!action->isSeparator() && action->data().toInt() == command)
                return action;
    }
    return nullptr;
}

void ProgramWalk::walkHomeLinks()
{
    auto* home = qobject_cast<CCtrlWndMain*>(m_frame.CurrentPanel());
    if (!home || !home->Page())
        return;
    // Link ids run on without a gap, so the first id without a link ends the list. The links are
    // copied, because following one can take the page away.
    QList<std::pair<unsigned, HomeLink>> links;
    for (unsigned id = CHomeWnd::FirstLinkId; home->Page()->linkOf(id); ++id)
        links.append({id, *home->Page()->linkOf(id)});
    for (const auto& [id, link] : links) {
        if (m_frame.GetCurrentPanelID() != PanelCommands::Home) {
            m_frame.ExecuteCommand(PanelCommands::Home);
            Settle();
            (void)waitForHomePage();
        }
        // Fetched anew each time: the panel seen before may have been replaced on the way out and
        // back. A link the page no longer has is passed over.
        home = qobject_cast<CCtrlWndMain*>(m_frame.CurrentPanel());
        if (!home || !home->Page() || !home->Page()->linkOf(id))
            continue;
        Found found{QStringLiteral("home link %1 (kind %2, %3)").arg(id).arg(link.kind).arg(link.value.toString()), 0,
                    true, Via::HomeLink};
        // With command 0 the link can only be followed by its id.
        found.linkId = id;
        run(found);
    }
}

void ProgramWalk::walkMainToolbar()
{
    // Copied before the first press, so captions and enabled states are those of that moment.
    QList<Found> buttons;
    for (const ToolBarItem& button : m_frame.MainToolbar()->buttons().buttons())
        if (!button.isSeparator() && button.command != 0)
            buttons << Found{QStringLiteral("main toolbar > ") + button.caption(), int(button.command),
                             button.enabled, Via::MainButton};
    for (const Found& button : buttons) {
        if (m_skip.contains(button.command))
            continue;
        if (isViewCommand(button.command))
            visitView(button);
        else if (button.enabled) // back and forward
            run(button);
        else
            recordGreyed(button);
    }
}

// Brings an entry's enabled state up to date without opening a menu on screen. An entry that is
// not in the menu bar counts as greyed.
bool ProgramWalk::menuEnabled(int command)
{
    QAction* action = MainMenuBuilder::FindCommand(m_frame.menuBar(), command);
    if (!action)
        return false;
    // The frame enables a pop-up's entries as it opens, from the outside in.
    QList<QMenu*> chain;
    // Climbing from the action meets the innermost menu first; prepending turns the order round,
    // so the outer menu is told to open before the inner one.
    for (QObject* parent = action->parent(); parent; parent = parent->parent())
        if (auto* menu = qobject_cast<QMenu*>(parent))
            chain.prepend(menu);
    for (QMenu* menu : chain)
        emit menu->aboutToShow();
    return action->isEnabled();
}

void ProgramWalk::walkMenus()
{
    QList<std::pair<QString, int>> entries;
    for (QAction* top : m_frame.menuBar()->actions())
        if (top->menu())
            collectMenu(top->menu(), QStringLiteral("menu ") + plainText(top->text()), &entries);
    // The entries are gathered once, but whether one is enabled is asked just before its turn,
    // since earlier steps change the view and with it the state.
    for (const auto& [origin, command] : entries) {
        if (m_skip.contains(command))
            continue;
        const Found found{origin, command, menuEnabled(command), Via::MenuEntry};
        if (isViewCommand(command))
            visitView(found);
        else if (found.enabled)
            run(found);
        else
            recordGreyed(found);
    }
}

// Goes back to the start of the history and then forward to its end, noting for each step the view
// the drop-down promised and the one reached. The results go to the two lists, not to the walk's
// log; comparing them is left to the caller.
void ProgramWalk::WalkHistory(QList<HistoryStep>* back, QList<HistoryStep>* forward)
{
    // Back comes first, because it is going back that gives forward something to walk through.
    for (int direction : {0, 1}) {
        QList<HistoryStep>* out = direction == 0 ? back : forward;
        const int command = direction == 0 ? PanelCommands::Back : PanelCommands::Forward;
        // An empty drop-down normally ends the loop; the bound stops it if the history does not
        // get shorter.
        for (int guard = 0; guard < 2 * NavigationHistory::Size; ++guard) {
            const QList<HistoryDropDownItem> ahead = m_frame.HistoryDropDown(direction);
            if (ahead.isEmpty())
                break;
            HistoryStep step;
            // The first entry is the nearest step; the low 16 bits of its command are the view. It
            // must be read before the command moves the history on.
            step.expected = ahead.first().command & 0xFFFF;
            // New for each step, so the errors noted below belong to this step alone.
            PlainMessageRecorder dataErrors;
            MessageBoxScript boxes;
            DialogScript dialogs;
            m_frame.ExecuteCommand(command);
            Settle();
            (void)waitForHomePage();
            step.reached = m_frame.GetCurrentPanelID();
            step.dataErrors = dataErrors.texts();
            out->append(step);
        }
    }
}
