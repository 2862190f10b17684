#pragma once
// A personal-information panel that shows its views in one list (household goods, the
// notebook): the list window, its colours, font, sort dialog, layout per view, printing and
// export under the view's title, the task pane's explanation of a search, and the road from
// a search dialog to the search-result view.
#include "pim/ui/CPimCtrlWnd.h"

#include "controls/lists/CListWnd.h"

#include <optional>

class CPimListPanel : public CPimCtrlWnd
{
    Q_OBJECT

public:
    static constexpr int ContentId = 100;
    static constexpr int SortCommand = 744;
    static constexpr int PrintCommand = 745;
    static constexpr int InfoGroupPosition = 0;
    static constexpr int NavigationPosition = 1;
    static constexpr int CategoryNavPosition = 3;
    static constexpr int CategoryIcon = 624;
    static constexpr int FindCommand = 709;

    ~CPimListPanel() override;

    // The view whose list holds a search's rows.
    virtual int SearchViewId() const = 0;
    // What the list commands do in the current view.
    virtual void AddRecord() = 0;
    virtual void EditRow(int row) = 0;
    virtual void DeleteRows(const QList<int>& rows) = 0;
    virtual bool Search() = 0;

    // The view's title; a search result's adds " - " and the search's description.
    void GetCaption(CaptionInfo* out) override;
    QString GetCommandTitle(int id) const override;
    // The list's position and row, and in the search view the search.
    void SaveState(HistoryEntry* entry) override;
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    CListWnd* List() const { return m_list.data(); }

    void GetColors(COLORREF* back, COLORREF* header) const override;
    void SetColors(COLORREF back, COLORREF header, bool redraw) override;
    void SetScrollBarColor(COLORREF colour) override;
    QFont ApplyFont(const QFont& font) override;

    // The view's title for print and export.
    virtual QString ViewTitle(int view) const = 0;
    int GetPrintColumns(std::vector<PrintColumn>* columns) override;
    void PrintContent(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                      std::vector<PrintColumn>* columns) override;
    CListWnd* ExportedList() const override { return m_list.data(); }
    QString ExportTitle() const override { return ViewTitle(CurrentCommand()); }

    // The row whose key is the number becomes current and visible; its index, -1 when none.
    int SelectRowByKey(int key);
    // The sort dialog over the list's columns.
    void Sort();

protected:
    // The list, made on first use, emptied, with the view's pop-up menu; its layout is saved
    // under layoutView when the view changes or the panel goes.
    CListWnd* PrepareList(unsigned menuId, int layoutView);
    void SaveLayout();
    // Double click or Enter on a row.
    virtual void OnRowActivated(int row) { EditRow(row); }
    // The pane's group of the module's two views.
    void AddNavigation(const QString& title, const QString& listText, int listView, int listIcon,
                       const QString& categoryText, int categoryView);

    // The first group of the pane: a title and its lines by position; empty lines are left out.
    void SetInfoGroup(const QString& title, const QList<QPair<int, QString>>& lines);
    // "说明" with "查找条件：%s".
    void ShowSearchInfo();

    // After a search dialog: the result view opens through the frame (a history step) or,
    // without a frame or when it is already shown, in place.
    void OpenSearchResult(const SqlStatement& statement, const QString& description, int searchView);
    // For OpenView of the search view: the search just chosen, or the history step's.
    bool TakeSearch(bool historyNavigation);

private:
    QPointer<CListWnd> m_list;
    int m_layoutView = 0;
    QFont m_font; // the list keeps a pointer to it
    std::optional<std::pair<SqlStatement, QString>> m_pendingSearch;
};
