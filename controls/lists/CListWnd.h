#pragma once
// The grid and tree list that panels and dialogs show their records in: a header of column
// titles over rows of text cells, optional row-number and check-box columns, a current row,
// sorting by a column, column resizing with the mouse, expandable tree rows and in-place
// editing steered by the owner's callbacks.
#include "controls/base/CScrollWnd.h"
#include "ListCellStyle.h"
#include "ListEditState.h"
#include "ListLayout.h"
#include "ListModel.h"
#include "ListPainter.h"

#include <functional>

class CListWndEdit;

class CListWnd : public CScrollWnd, private ListEditHost
{
    Q_OBJECT
public:
    using EditableCallback = std::function<bool(CListWnd* list, int row, int col)>;
    using ValidateCallback = std::function<int(CListWnd* list, int row, int col, const QString& text)>;
    using CellStyleCallback = std::function<const ListCellStyle*(CListWnd* list, int row, int col)>;
    using EditBeginCallback = std::function<void(CListWnd* list, int row, int col, CListWndEdit* edit)>;

    explicit CListWnd(QWidget* parent = nullptr);
    ~CListWnd() override;

    // Columns. SetColumnCount works only on a list without columns (ResetContent first).
    void SetColumnCount(int count, bool rowNumbers, bool checkBoxes);
    void SetColumn(int col, int width, const QString& title, int align = ListColumn::Left, bool visible = true,
                   const CellKind& kind = CellKind::Text, bool fixed = false);
    void SetColumnVisible(int col, bool visible);
    void SetColumnWidth(int col, int width);
    int GetColumnWidth(int col) const;
    // Widens the column to show its title and every cell whole; never narrows it.
    void FitColumnToContents(int col);
    int GetColumnCount() const { return m_model.columnCount(); }
    const ListColumn* GetColumnArray() const;
    void GetColumns(bool visibleOnly, QStringList& titles, QList<int>& indexes) const;

    // Rows. AddItem returns the new row's index and marks the order unsorted.
    int AddItem(COLORREF back = ListDefaultColor, int level = 0, int image = -1, bool expanded = true);
    int InsertItem(int index, COLORREF back = ListDefaultColor, int level = 0, int image = -1, bool expanded = true);
    void DeleteItem(int row);
    void DeleteAllItems();
    void ResetContent();
    int GetItemCount() const { return m_model.rowCount(); }
    void ReserveItems(int count) { m_model.reserveRows(count); }
    void SetItemText(int row, int col, const QString& text);
    QString GetItemText(int row, int col) const { return m_model.text(row, col); }
    void SetItemData(int row, const QString& key);
    void SetItemDataInt(int row, int key);
    QString GetItemData(int row) const { return m_model.keyText(row); }
    int GetItemDataInt(int row) const { return m_model.keyInt(row); }
    bool SetItemColor(int row, COLORREF back);
    void SetItemCheckable(int row, bool checkable);
    QList<int> GetCheckedItems() const { return m_model.checkedRows(); }
    void SetAllChecked(bool checked);
    void SetItemsChecked(const QList<int>& rows, bool checked);
    int GetItemLevel(int row) const { return m_model.level(row); }

    // Current row. SetCurSel reports the row (queued) but does not repaint: call Refresh.
    int GetCurSel() const { return m_model.currentRow(); }
    void SetCurSel(int row);
    void EnsureCurSelVisible(bool alignTop);
    int GetRClickRow() const { return m_model.rightClickRow(); }

    // Sorting and appearance.
    void SetSort(bool enable, int col, bool ascending);
    void GetSort(int* col, bool* ascending) const;
    bool IsSortEnabled() const { return m_model.sortEnabled(); }
    // The row font (also the edit's) and the header font; not owned, nullptr = the default font.
    // Row and header heights stay fixed whatever the font.
    const QFont* SetFont(const QFont* font);
    const QFont* SetHeaderFont(const QFont* font);
    // The fonts the rows and the header are drawn in.
    const QFont& RowFont() const { return m_painter.rowFont; }
    const QFont& HeaderFont() const { return m_painter.headerFont; }
    void SetHeaderColor(COLORREF colour);
    // A theme's list colours: the background (its kind kept) and the header band.
    void SetThemeColors(COLORREF back, COLORREF header);
    COLORREF GetHeaderColor() const { return m_painter.colors.headerBand; }
    // Sorts when due (once no cell is being edited) and repaints; owners call it after each
    // batch of changes.
    void Refresh();
    void RedrawBody();
    // The cell's rectangle in its layer (row -1: the header cell) and that layer's image, for
    // derived classes that draw into a cell; nullptr for bad indexes.
    QImage* GetCellRect(int row, int col, QRect* out);
    void DrawHeaderBand(QPainter& painter, const QRect* rect);

    // Owner callbacks.
    void SetEditableCallback(EditableCallback callback) { m_editable = std::move(callback); }
    void SetValidateCallback(ValidateCallback callback) { m_validate = std::move(callback); }
    void SetCellColorCallback(CellStyleCallback callback);
    void SetEditBeginCallback(EditBeginCallback callback) { m_editBegin = std::move(callback); }

    // Commits an open edit: true when nothing is open or the value was stored.
    bool EndEdit();
    bool IsEditing() const { return m_edit.isOpen(); }
    const ListEditState& editState() const { return m_edit; }
    CListWndEdit* GetEditControl() const { return m_editor; }

    const ListModel& model() const { return m_model; }
    const ListLayout& layout() const { return m_layout; }

    // What the edit control's keys and focus ask of the list.
    void EditPreviousCell() { m_edit.moveLeft(); }
    void EditNextCell() { m_edit.moveRight(); }
    void EditCellAbove() { m_edit.moveUp(); }
    void EditCellBelow() { m_edit.moveDown(); }
    void EditEnter() { m_edit.enterOrTab(); }
    void EditFocusLost() { m_edit.focusLeft(); }
    void EditCancel() { m_edit.abandon(); }
    void EnsureEditVisible();

signals:
    // An in-place edit was stored.
    void editStored(int row, int col, const QString& text);
    // The current row was set (queued): a click, Up or Down, a sort or delete that moved it, the owner.
    void rowSelected(int row);
    // A double click on the current row when it is a plain row (queued).
    void rowDoubleClicked(int row);

protected:
    // Extra header content, drawn after the columns and the check box.
    virtual void DrawHeaderExtra(QPainter&) {}

    void DrawLayers() override;
    void OnHScroll(ScrollCode code, int pos) override;
    void OnVScroll(ScrollCode code, int pos) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // ListEditHost
    int rowCount() const override { return m_model.rowCount(); }
    int columnCount() const override { return m_model.columnCount(); }
    bool isCellEditable(int row, int col) override;
    int validateEdit(int row, int col, const QString& text) override;
    QString editorText() const override;
    void showEditor(int row, int col) override;
    void hideEditor() override;
    void reselectEditor() override;
    void storeEdit(int row, int col, const QString& text) override;

    bool sortIfDue();
    void ensureLayout();
    void invalidateRows();
    void invalidateLayers();
    QRect cellClientRect(int row, int col) const;
    void placeEditor();
    void leftPressInBody(QMouseEvent* event, QPoint viewPoint);
    void leftPressInHeader(QPoint viewPoint);
    void updateEditorColours();

    ListModel m_model;
    ListLayout m_layout{m_model};
    ListPainter m_painter{m_model, m_layout};
    ListEditState m_edit{*this};
    CListWndEdit* m_editor = nullptr;
    const QFont* m_rowFont = nullptr;
    const QFont* m_headerFont = nullptr;
    bool m_layoutValid = false;
    bool m_headerValid = false;
    bool m_bodyValid = false;
    bool m_resizing = false;
    int m_resizeColumn = -1;
    int m_resizePressX = 0;
    EditableCallback m_editable;
    ValidateCallback m_validate;
    CellStyleCallback m_cellStyle;
    EditBeginCallback m_editBegin;
};
