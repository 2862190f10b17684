#pragma once
// The base of every module panel: the task pane at the left of the data area, and the fixed
// set of operations through which the main frame drives the current panel. The panel's
// content windows are separate children of the frame's client area, placed by the frame.
#include "foundation/ColorRef.h"
#include "shell/CommandRouter.h"
#include "shell/PaneButtons.h"
#include "shell/PaneItem.h"
#include "shell/PaneLayout.h"
#include "shell/PrintColumn.h"
#include "shell/PrintSurface.h"

#include <QFont>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <vector>

struct CaptionInfo;
struct HistoryEntry;
class CExcelWrapper;
class CListWnd;
class CMainFrameBase;

// What a clicked value, check or radio item says: its message, its two values (a number, or a
// text for a text value; a check item's state; a radio item's value) and where it stands.
struct PaneItemMessage
{
    unsigned message = 0;
    QVariant value1;
    QVariant value2;
    int groupPosition = 0; // of the top-level group that holds it
    int itemPosition = 0;
};
Q_DECLARE_METATYPE(PaneItemMessage)

class CControlWnd : public QWidget, public RoutedPanel
{
    Q_OBJECT

public:
    static constexpr int PaneControlId = 95;
    static constexpr int ScrollRepeatTimerId = 32152;
    static constexpr COLORREF DefaultPaneBack = RGB(230, 230, 250);
    static constexpr COLORREF DefaultPaneBorder = RGB(120, 150, 230);

    CControlWnd();
    ~CControlWnd() override;

    // ---- What the frame calls (the base does nothing unless said) ----
    // Fills the caption bar's record; the frame has emptied it before.
    virtual void GetCaption(CaptionInfo* out);
    virtual bool WantsCaptionBar() const { return true; }
    // Writes the view and its position into the history step being left.
    virtual void SaveState(HistoryEntry* entry);
    virtual void SetScrollBarColor(COLORREF) {}
    bool CanExecuteCommand(int) override { return true; }
    virtual void GetColors(COLORREF* back, COLORREF* header) const;
    virtual void SetColors(COLORREF, COLORREF, bool) {}
    // The title a history step of that command shows in the back and forward lists.
    virtual QString GetCommandTitle(int) const { return QString(); }
    // Gives the interface font to the content windows; returns the one in use before.
    virtual QFont ApplyFont(const QFont& font);

    // The panel's own command handlers (menus, toolbars, pop-up menus).
    bool OnCommand(int) override { return false; }
    bool OnUpdateCommand(int, CommandState&) override { return false; }

    // ---- Printing ----
    // The columns of the panel's printable list; 0 when it prints no table.
    virtual int GetPrintColumns(std::vector<PrintColumn>*) { return 0; }
    // Page setup on the surface (margins in millimetres, each less 5 mm), then PrintContent;
    // the surface's font is restored afterwards.
    void Print(PrintSurface* dc, int fromPage, int toPage, int marginLeft, int marginTop, int marginRight,
               int marginBottom, std::vector<PrintColumn>* columns);
    virtual void PrintContent(PrintSurface*, int, int, const TwipRect&, std::vector<PrintColumn>*) {}
    // The list as a paginated table, and a text as wrapped paragraphs; both report a printer's
    // refusal to the user.
    void PrintList(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                   const std::vector<PrintColumn>* columns, const QString& title, const CListWnd* list);
    void PrintText(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page, const QString& title,
                   const QString& text);
    // The title, then PrintSubHeader.
    virtual void PrintHeader(PrintSurface* dc, TwipRect* area, const QString& title, int page, bool draw);
    // Extra lines under the title; they move the area's top below them.
    virtual void PrintSubHeader(PrintSurface*, TwipRect*, int, bool) {}
    // The boxed caption row of the printed columns.
    virtual void PrintTableHeader(PrintSurface* dc, TwipRect* area, const std::vector<PrintColumn>* columns,
                                  const CListWnd* list, bool draw);
    void PrintTitle(PrintSurface* dc, TwipRect* area, const QString& title, bool draw);
    // align: 0 left, 1 centre, 2 right.
    void PrintTextBlock(PrintSurface* dc, TwipRect* area, const QString& text, int align, bool draw);
    // One print column per list column (caption, width, alignment), each printed; the count.
    static int ListPrintColumns(const CListWnd* list, std::vector<PrintColumn>* out);

    // ---- Export ----
    // The list under the title into a workbook the user names, which then opens in the
    // desktop's spreadsheet program; false when nothing was written (cancelled or failed).
    bool ExportListToExcel(CListWnd* list, const QString& title);
    // The title, the subtitle, an empty line and the text's paragraphs into a document.
    bool ExportToWord(const QString& title, const QString& subtitle, const QString& text);
    // The caption row (row 1) of a list's export; the base writes nothing.
    virtual void FillExportColumns(CExcelWrapper* sheet, CListWnd* list);

    // ---- Non-virtual operations ----
    // Makes the pane a child of the parent at the rectangle (left, top, right, bottom).
    bool Create(int left, int top, int right, int bottom, QWidget* parent);
    void SetPaneColors(COLORREF back, COLORREF border);
    void GetPaneColors(COLORREF* back, COLORREF* border) const;
    // Applies the font to the content windows and keeps it for the pane; returns the pane's previous font.
    QFont SetPaneFont(const QFont& font);
    void SetCurrentCommand(int command) { m_currentCommand = command; }
    int CurrentCommand() const { return m_currentCommand; }
    void SetCollapsed(bool collapsed);
    bool IsCollapsed() const { return m_collapsed; }
    // The frame this pane is a child of (at any depth); null before Create.
    CMainFrameBase* GetMainFrame() const;
    void Refresh() { update(); }
    void SaveCommonState(HistoryEntry* entry) const;
    // The list's scroll origin and, with withSelection, its current row (-1 none); row is
    // -2 otherwise.
    static void SaveListPosition(const CListWnd* list, bool withSelection, int* x, int* y, int* row);

    // ---- The content windows and their split ----
    QWidget* MainContent() const { return m_first; }
    QWidget* SecondContent() const { return m_second; }
    bool IsStacked() const { return m_stacked; }
    int FirstShare() const { return m_firstShare; }
    int PrintUnit() const { return m_printUnit; }
    // The panel owns the windows: they become children of the pane's parent and are deleted
    // with the panel. The second may be null.
    void SetContentWindows(QWidget* first, QWidget* second = nullptr);
    void SetSplit(bool stacked, int firstShare);

    // ---- RoutedPanel ----
    bool HasMainContent() const override { return m_first != nullptr; }
    bool MainContentHoldsFocus() const override;
    void FocusMainContent() override;

    // ---- The pane's items (see PaneTree) ----
    PaneItem* AddItem(PaneItem* parent, int position, const QString& text, unsigned command, int iconId = 0,
                      unsigned tooltipId = 0, bool enabled = true);
    void RemoveItem(PaneItem* parent, int position);
    PaneItem* FindItem(PaneItem* parent, int position) const { return m_tree.FindItem(parent, position); }
    PaneItem* FindItemByText(PaneItem* parent, const QString& text, bool recursive) const
    {
        return m_tree.FindItemByText(parent, text, recursive);
    }
    PaneItem* GetParentItem(const PaneItem* item) const { return m_tree.GetParentItem(item); }
    bool ContainsItem(const PaneItem* item) const { return m_tree.ContainsItem(item); }
    void SetCurrentItem(PaneItem* item) { m_tree.SetCurrentItem(item); }
    void SetCurrentItemById(PaneItem* parent, int position) { m_tree.SetCurrentItemById(parent, position); }
    void ClearCurrent(PaneItem* item, bool recursive) { m_tree.ClearCurrent(item, recursive); }
    void CheckRadio(PaneItem* item);
    void SetItemExpanded(PaneItem* item, bool expanded) { PaneTree::SetItemExpanded(item, expanded); }
    PaneTree& paneTree() { return m_tree; }
    const PaneLayoutResult& lastLayout() const { return m_layout; }
    int scrollOffset() const { return m_scroll; }
    const PaneButtons& paneButtons() const { return m_buttons; }
    PaneItem* hoveredItem() const { return m_hovered; }
    PaneItem* lastClickedItem() const { return m_lastClicked; }

signals:
    // A value, check or radio item was clicked; emitted after the click (queued), right after
    // OnPaneMessage has seen it.
    void paneItemClicked(const PaneItemMessage& message);
    // A command link was clicked: the frame runs the command (queued).
    void paneCommand(int command);
    // The collapse button was released over it.
    void collapseToggleRequested();
    // The panel has new data for the caption bar.
    void captionChanged();

protected:
    // A value, check or radio item's message, delivered after the click (queued).
    virtual void OnPaneMessage(const PaneItemMessage& message);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // After items were removed behind the pane's back: drops what pointed into them.
    void ForgetRemovedItems();

private:
    PaneMetrics metrics() const;
    void relayout();
    void pressAt(const QPoint& p);
    void scrollBy(int step);
    void clickItem(PaneItem* item);
    PaneItemMessage messageOf(const PaneItem* item, const QVariant& value1, const QVariant& value2) const;
    void postPaneMessage(const PaneItemMessage& message);

    QPointer<QWidget> m_first;
    QPointer<QWidget> m_second;
    std::vector<QPointer<QWidget>> m_owned;
    bool m_stacked = true;
    int m_firstShare = 100;
    int m_printUnit = 210;
    int m_currentCommand = 0;

    PaneTree m_tree;
    PaneLayoutResult m_layout;
    PaneButtons m_buttons;
    int m_scroll = 0;
    int m_contentHeight = 0;
    bool m_collapsed = false;
    bool m_fontSet = false;
    QFont m_font;
    COLORREF m_back = DefaultPaneBack;
    COLORREF m_border = DefaultPaneBorder;
    PaneItem* m_hovered = nullptr;
    PaneItem* m_pressed = nullptr;
    PaneItem* m_lastClicked = nullptr;
    QTimer m_repeat;
};
