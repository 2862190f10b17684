#pragma once
// The system panel: user management (33200), the chart of accounts (33201, a view that the
// bookkeeping module makes) and the database page (33202). One page is shown at a time; the
// pages are made on first use, and leaving the users list or the database page destroys it.
#include "shell/CCkCtrlWnd.h"
#include "shell/ChartOfAccountsView.h"
#include "shell/DatabaseFileCommands.h"
#include "shell/UserRights.h"

#include <QPointer>

#include <memory>

class BookkeepingServices;
class CDBWnd;
class CListWnd;
class SystemCommands;

class CCtrlWndSystem : public CCkCtrlWnd
{
    Q_OBJECT

public:
    enum View { UsersView = 33200, ChartView = 33201, DatabaseView = 33202 };
    enum Command {
        Add = 701, Change = 702, Delete = 703, Sort = 744, PrintCommand = 745, Export = 769,
        ChangeRow = 32887, DeleteRow = 32888,
        BackupAs = 725, Restore = 726, Compact = 727, BackupSettings = 767,
        AddChildItem = 761, AddSiblingItem = 768, ItemTransfer = 737,
    };
    static constexpr int ContentId = 100;
    static constexpr int UsersMenu = 738;
    static constexpr int ChartPanePosition = 2;
    static constexpr int RelogonCommand = 32750;

    CCtrlWndSystem();
    ~CCtrlWndSystem() override;

    // Shows the view's page; false when that view is shown already and force is not set.
    bool SwitchPage(int command, bool force);
    bool OpenView(int command, bool historyNavigation) override;

    void GetCaption(CaptionInfo* out) override;
    QString GetCommandTitle(int id) const override;
    void SaveState(HistoryEntry* entry) override;
    void GetColors(COLORREF* back, COLORREF* header) const override;
    void SetColors(COLORREF back, COLORREF header, bool redraw) override;
    void SetScrollBarColor(COLORREF colour) override;
    QFont ApplyFont(const QFont& font) override;
    int GetPrintColumns(std::vector<PrintColumn>* columns) override;
    void PrintContent(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                      std::vector<PrintColumn>* columns) override;
    CListWnd* ExportedList() const override;
    QString ExportTitle() const override { return QStringLiteral("全部列表用户"); }
    bool CanExecuteCommand(int id) override;
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    // True once the chart of accounts was changed through this panel.
    bool IsItemsModified() const;

    // What the user and database commands do; the file dialogs are the chooser's when one is set.
    SystemCommands& Commands() const { return *m_commands; }

    CListWnd* UsersList() const;
    CDBWnd* DatabasePage() const;
    ChartOfAccountsView* ChartOfAccounts() const { return m_chart.get(); }

    // Tests: the services instead of the frame's registry, and the file dialogs' answers.
    void SetBookkeepingServices(const BookkeepingServices* services) { m_services = services; m_servicesSet = true; }
    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

protected:
    void OnPaneMessage(const PaneItemMessage& message) override;

private:
    friend class SystemCommands;

    const BookkeepingServices* services() const;
    void buildPane();
    void dropPages(int keep);
    void dropCaches() const;
    QWidget* showUsers();
    QWidget* showDatabase();
    QWidget* showChart();
    void loadUsers();
    void fillUserRow(int row, int personNo, const QString& name, int level, int state, const UserRights& rights);
    void selectRow(int row);
    // The row a change or delete command acts on; -1 after its message when there is none.
    int chooseRow(int command) const;
    void loadBackupInfo();

    QPointer<CListWnd> m_users;
    QPointer<CDBWnd> m_database;
    ChartOfAccountsViewPtr m_chart;
    const BookkeepingServices* m_services = nullptr;
    bool m_servicesSet = false;
    FileChooser m_chooser;
    QFont m_font;
    bool m_fontSet = false;
    std::unique_ptr<SystemCommands> m_commands;
};
