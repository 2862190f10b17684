/*
 * Stands in for a module panel and logs how it is driven. OpenView builds the content windows
 * once, records each successful opening and fills the pane again, while the other overrides answer
 * from the public flags or note their argument. Tests set the flags beforehand and read the lists
 * and counters afterwards.
 */
#pragma once
// A module panel for tests: one list (and optionally a second window), a pane with a few
// links, and a record of what the frame asked of it.
#include "controls/bars/CaptionInfo.h"
#include "shell/CCkCtrlWnd.h"
#include "shell/HistoryEntry.h"

#include <QListWidget>
#include <QTextEdit>

class TestPanel : public CCkCtrlWnd
{
public:
    struct Open
    {
        int command;
        bool nav;
        QList<int> restoredNumbers;
        QList<QString> restoredStrings;
    };

    explicit TestPanel(QString name, bool twoWindows = false) : m_name(std::move(name)), m_twoWindows(twoWindows)
    {
        ++alive;
    }
    ~TestPanel() override { --alive; }

    bool OpenView(int command, bool nav) override
    {
        // Leaves before the command is set or the opening recorded, so a refused opening leaves no
        // trace in opens.
        if (openNothing)
            return false;
        SetCurrentCommand(command);
        // Later openings reuse these windows, so the list keeps its rows and selection.
        if (!list) {
            list = new QListWidget;
            list->setObjectName(m_name + QStringLiteral("List"));
            for (int i = 0; i < 5; ++i)
                list->addItem(QStringLiteral("%1 行 %2").arg(m_name).arg(i + 1));
            QTextEdit* second = nullptr;
            if (m_twoWindows) {
                second = new QTextEdit;
                second->setPlainText(QStringLiteral("第二个窗口"));
            }
            SetContentWindows(list, second);
            SetSplit(false, 40);
        }
        opens.append({command, nav, GetHistoryIntList(), GetHistoryTextList()});
        // Reverses SaveState: a saved row 3 comes back as the first number and is selected again.
        // An ordinary opening leaves the selection alone.
        if (nav && !GetHistoryIntList().isEmpty())
            list->setCurrentRow(GetHistoryIntList().constFirst());
        // Runs at every opening with the same positions, which updates the existing items instead
        // of adding more.
        PaneItem* group = AddItem(nullptr, 1, QStringLiteral("%1视图").arg(m_name), 0);
        AddItem(group, 1, QStringLiteral("首页"), 32850, 732);
        AddItem(group, 2, QStringLiteral("用户管理"), 33200);
        AddItem(group, 3, QStringLiteral("数据库"), 33201);
        return true;
    }
    void SaveState(HistoryEntry* entry) override
    {
        SaveCommonState(entry);
        // Before the first opening there is no list, and -1 stands for no row.
        entry->numbers = {list ? list->currentRow() : -1};
    }
    void GetCaption(CaptionInfo* out) override
    {
        out->title = m_name;
        out->subtitle = QStringLiteral("视图 %1").arg(CurrentCommand());
        out->text = QStringLiteral("首页");
        out->id = 32850;
    }
    bool WantsCaptionBar() const override { return wantsCaption; }
    QString GetCommandTitle(int id) const override { return QStringLiteral("%1 %2").arg(m_name).arg(id); }
    bool CanExecuteCommand(int id) override
    {
        // Noted before the answer, so refused commands are listed too.
        asked << id;
        return !refuse;
    }
    bool OnCommand(int id) override
    {
        if (id != 776)
            return false;
        ++ownCommands;
        return true;
    }
    void OnCategorySelected(int id) override { categories << id; }

    QListWidget* list = nullptr;
    QList<Open> opens;
    QList<int> asked;
    QList<int> categories;
    bool refuse = false;
    bool wantsCaption = true;
    bool openNothing = false;
    int ownCommands = 0;
    // Shared by all panels, so a test can tell whether they have been destroyed.
    static inline int alive = 0;

private:
    QString m_name;
    bool m_twoWindows;
};
