#pragma once
// The address book's panel: the table of persons (33150), the card of one person (33151),
// the field management (33152), the person categories (33153) and a search result (33154);
// adding, changing and deleting persons, fields and categories.
#include "pim/AddressSchema.h"
#include "pim/ui/CPimCtrlWnd.h"

#include "controls/lists/CListWnd.h"

#include "pim/ui/CAddressWnd.h"

#include <memory>

class CDBPack;
class PersonCommands;

class CCtrlWndPerson : public CPimCtrlWnd
{
    Q_OBJECT

public:
    enum View { TableView = 33150, CardView = 33151, FieldView = 33152, CategoryView = 33153, SearchView = 33154 };
    enum Command {
        OpenCardCommand = 32892, OpenCheckedCard = 762, FindCommand = 709, SortCommand = 744,
        PrintCommand = 745, ExportCommand = 769, ImportCommand = 780,
        FirstPerson = 705, PreviousPerson = 706, NextPerson = 707, LastPerson = 708,
        MoveUpRow = 32893, MoveDownRow = 32894, MoveUpChecked = 741, MoveDownChecked = 742,
    };
    static constexpr int CategoryNavPosition = 3;
    static constexpr int CategoryIcon = 624;
    static constexpr int SearchFieldGoneText = 38041;

    CCtrlWndPerson();
    ~CCtrlWndPerson() override;

    bool OpenView(int command, bool historyNavigation) override;
    void GetCaption(CaptionInfo* out) override;
    QString GetCommandTitle(int id) const override;
    void SaveState(HistoryEntry* entry) override;
    void GetColors(COLORREF* back, COLORREF* header) const override;
    void SetColors(COLORREF back, COLORREF header, bool redraw) override;
    void SetScrollBarColor(COLORREF colour) override;
    QFont ApplyFont(const QFont& font) override;
    void OnCategorySelected(int classId) override;
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    // What printing and export take: the list the view shows (null when it shows none), its
    // title and, for a search result, the paragraph above the table.
    CListWnd* GetPrintList() const;
    QString GetPrintTitle() const;
    QString GetPrintSubHeader() const;
    int GetPrintColumns(std::vector<PrintColumn>* columns) override;
    void PrintContent(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                      std::vector<PrintColumn>* columns) override;
    void PrintSubHeader(PrintSurface* dc, TwipRect* area, int page, bool draw) override;
    CListWnd* ExportedList() const override { return GetPrintList(); }
    QString ExportTitle() const override { return GetPrintTitle(); }

    // Shows a search's rows as view 33154 (through the frame when there is one, so that the
    // history keeps the step). `column`: the column of the condition's field, so that a step
    // reopened after the field was deleted drops the condition instead of failing.
    void ShowSearchResult(const SqlStatement& statement, const QString& description,
                          const QString& column = QString());

    const AddressSchema& Schema() const { return m_schema; }
    AddressSchema& Schema() { return m_schema; }
    // Reads the fields again when another copy of the program changed the book since they were
    // read (or they never were); true when they differ from what the view shows, which is then
    // shown anew.
    bool RefreshSchema();
    CListWnd* List() const { return m_list.data(); }
    CAddressWnd* Card() const { return m_card.data(); }
    // The person the card shows (0 none).
    int CardRecord() const { return m_recordNo; }
    // The category the table shows: 0 all.
    int CategoryFilter() const { return m_classFilter; }

    // What the commands do to the persons and categories.
    PersonCommands& Commands() const { return *m_commands; }
    // The card: the person of a table row, and from person to person (705 to 708).
    void OpenCard(int row);
    void NavigateCard(int command);
    void ShowNewestRecord(int addressNo);
    // A new field of the user's (field management, import): its column and definition, and
    // a width of 100 for it in the table's stored layout.
    bool AddUserColumn(const QString& displayName, int colType, QString* error = nullptr);
    // Refills the table: one category (0 all), or the search's rows in view 33154.
    void RefreshTable(int classId);

private:
    friend class PersonCommands;

    void ShowView();
    // Reads the fields when they are stale; true when they changed.
    bool readSchemaIfStale();
    // A search reopened from the history whose field is gone: its condition is dropped, said once.
    void dropGoneSearchField();
    void ShowCard();
    void showCardRecord(int addressNo);
    void showList();
    bool onFieldCommand(int id);
    // Sends a view command through the frame (queued), or opens it here without one.
    void openViewCommand(int command);
    void SetupTableColumns();
    void LoadTable(const SqlStatement& query);
    void FillTableRow(int row, const CDBPack& rs);
    void LoadCategoryNav();
    void LoadCategoryList();
    void SaveLayout();
    void Sort();
    bool isTable() const;
    QList<AddressField> shownFields() const;

    QPointer<CListWnd> m_list; // a child of the frame's data area
    QPointer<CAddressWnd> m_card;
    int m_recordNo = 0;
    bool m_searchPending = false; // a search waits for its view to open
    SqlStatement m_nextSearch;
    QString m_nextSearchDesc;
    QString m_nextSearchColumn;
    QString m_searchColumn; // of the search view's condition, empty when not known
    AddressSchema m_schema;
    bool m_schemaLoaded = false;
    quint64 m_schemaGeneration = 0; // of OutsideChanges, when the fields were read
    int m_classFilter = 0;
    int m_layoutView = 0; // the view whose layout the list shows
    QFont m_font;         // the list keeps a pointer to it
    std::unique_ptr<PersonCommands> m_commands;
};
