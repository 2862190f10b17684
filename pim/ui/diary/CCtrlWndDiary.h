#pragma once
// The diary's panel: one page in the page editor (33050, or 33051 when the page is of today),
// or a list: the catalogue (33052), the categories (33053) or a search result (33054).
// A page that was changed is saved or dropped, as the user says, before anything leaves or
// reloads it.
#include "pim/ClassEntry.h"
#include "pim/DiaryPage.h"
#include "pim/ui/CPimCtrlWnd.h"

#include "controls/editor/CDiaryEdit.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/SqlStatement.h"

#include <QPointer>

#include <memory>

class DiaryCommands;


class CCtrlWndDiary : public CPimCtrlWnd
{
    Q_OBJECT

public:
    enum View { PageView = 33050, TodayView = 33051, CatalogueView = 33052, CategoryView = 33053, SearchView = 33054 };
    enum Command {
        SaveCommand = 704, ChangeProperties = 746, FirstPage = 705, PreviousPage = 706, NextPage = 707,
        LastPage = 708, FindCommand = 709, BodyFont = 723, HeaderFont = 724, SortCommand = 744,
        ChangeRowProperties = 32889,
    };
    static constexpr int BodyPlace = 61;
    static constexpr int HeaderPlace = 62;
    static constexpr int CategoryNavPosition = 3;
    static constexpr int CategoryIcon = 624;
    // The context menu of the catalogue and the search result.
    static constexpr unsigned DiaryListMenu = 749;
    // Positions of the first pane group's lines.
    enum PaneLine { CountLine = 1, DateLine = 2, CategoryLine = 3, WeatherLine = 4, ShareLine = 5, AuthorLine = 6 };

    CCtrlWndDiary();
    ~CCtrlWndDiary() override;

    bool OpenView(int command, bool historyNavigation) override;
    void GetCaption(CaptionInfo* out) override;
    QString GetCommandTitle(int id) const override;
    void SaveState(HistoryEntry* entry) override;
    bool CanExecuteCommand(int id) override;
    void GetColors(COLORREF* back, COLORREF* header) const override;
    void SetColors(COLORREF back, COLORREF header, bool redraw) override;
    void SetScrollBarColor(COLORREF colour) override;
    QFont ApplyFont(const QFont& font) override;
    void OnCategorySelected(int classId) override;
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    int GetPrintColumns(std::vector<PrintColumn>* columns) override;
    void PrintContent(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                      std::vector<PrintColumn>* columns) override;
    void PrintSubHeader(PrintSurface* dc, TwipRect* area, int page, bool draw) override;
    CListWnd* ExportedList() const override;
    QString ExportTitle() const override { return PrintTitle(); }
    // What printing and export put above the page or the list.
    QString PrintTitle() const;
    QString PrintSubHeaderText() const;

    // ---- The page ----
    // One page by DiaryNavigator's `how`; false, and nothing changes, when none fits.
    bool ShowDiary(int how, int key, const CDateTime& date, int classId, bool useShare);
    // The user's own page of today in the first category that has one, else an empty page.
    void OpenDiaryOfDate();
    void UpdateViewKind();
    QString GetCategoryName(int classId) const;
    int GetCategoryId(const QString& name) const;
    void SetPaneInfo(const QString& category, const QString& weather);
    // The font dialog of the page's body or header; the choice is applied and stored.
    void ChangeFont(int place);

    // ---- The lists ----
    // The rows of the statement; with a search text only those whose text holds it.
    int LoadDiaryList(const SqlStatement& statement, const QString& searchText = QString());
    SqlStatement BuildListQuery(int classId) const;
    void LoadCategories();
    void OpenSelectedDiary(int row);
    void ShowSearchResult(const SqlStatement& statement, const QString& text, const QString& description);

    // What the commands do to the pages and categories.
    DiaryCommands& Commands() const { return *m_commands; }
    CDiaryEdit* Editor() const { return m_edit.data(); }
    CListWnd* List() const { return m_list.data(); }
    const QList<ClassEntry>& Categories() const { return m_categories; }
    bool IsPageView() const { return CurrentCommand() == PageView || CurrentCommand() == TodayView; }

    int m_nRight = 0;
    bool m_bOpenFromList = false;
    int m_nLogNo = -1;
    int m_nClassID = -1;
    int m_nWeatherID = -1;
    int m_nAuthor = 0;      // Person_No of the open page
    int m_nOperation = -1;  // a new page's choice for a taken day and category

private:
    friend class DiaryCommands;

    // The user's background of the page (place 61), over the theme's colour.
    void applyPageBackground();
    void reloadCategories();
    void preparePage();
    void prepareList(int view);
    void showPage(const DiaryPage& page);
    void showEmptyPage(const CDateTime& date);
    void setPaneLine(int position, const QString& text);
    void fillRow(int row, const DiaryPage& page);
    int findRow(int logNo) const;
    void saveLayout();
    QString userName(int personNo) const;
    QString visibility() const;
    int currentUser() const;
    bool isOwn(int personNo) const { return personNo == currentUser(); }

    QPointer<CDiaryEdit> m_edit;
    QPointer<CListWnd> m_list;
    mutable QList<ClassEntry> m_categories; // read again where a name or key is missing
    QString m_searchText;
    int m_classFilter = 0;
    int m_layoutView = 0;
    QFont m_font;
    std::unique_ptr<DiaryCommands> m_commands;
};
