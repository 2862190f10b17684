/*
 * Joins a row and column model, a layout, a painter and an in-place edit into one scrolling list
 * widget. Setters change the model and then drop cached state: m_layoutValid stands for the scroll
 * sizes, m_headerValid and m_bodyValid for the two painted layers. DrawLayers rebuilds what is
 * stale in the order sort, layout, header, body. The mouse handlers bring the layout up to date
 * before they look for the cell under the pointer, and a left press commits an open edit before it
 * acts. The owner takes part through callbacks for editability, validation and cell style, and
 * through signals.
 */
#include "CListWnd.h"

#include "foundation/paint/FontMeasure.h"

#include "CListWndEdit.h"
#include "foundation/paint/QtColor.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr COLORREF CheckModeCurrentBack = 0xFAE6D7;
constexpr int NoScroll = -1;

} // namespace

CListWnd::CListWnd(QWidget* parent) : CScrollWnd(parent)
{
    setMouseTracking(true);
    SetBkColor(0, m_painter.colors.listBack);
    m_painter.rowFont = GetDefaultFont();
    m_painter.headerFont = GetDefaultFont();
    m_model.currentRowChanged = [this](int row) {
        invalidateLayers();
        // Queued, so slots run after the press or key that moved the current row has been dealt
        // with. The row number is captured now and can be out of date by then if rows were
        // inserted or deleted meanwhile.
        QMetaObject::invokeMethod(this, [this, row] { emit rowSelected(row); }, Qt::QueuedConnection);
    };
}

CListWnd::~CListWnd()
{
    // The callback captures this; clearing it keeps the model from calling into a half-destroyed
    // list while the members go.
    m_model.currentRowChanged = nullptr;
}

// ---- columns ----

void CListWnd::SetColumnCount(int count, bool rowNumbers, bool checkBoxes)
{
    if (!m_model.setColumnCount(count, rowNumbers, checkBoxes))
        return;
    if (checkBoxes) {
        // With check boxes the current row needs a look of its own, to be told apart from checked
        // rows; without them it borrows the checked colours.
        m_painter.colors.currentBack = CheckModeCurrentBack;
        m_painter.colors.currentText = 0x000000;
    } else {
        m_painter.colors.currentBack = m_painter.colors.checkedBack;
        m_painter.colors.currentText = m_painter.colors.checkedText;
    }
    invalidateRows();
}

void CListWnd::SetColumn(int col, int width, const QString& title, int align, bool visible, const CellKind& kind,
                         bool fixed)
{
    m_model.setColumn(col, width, title, align, visible, kind, fixed);
    invalidateRows();
}

void CListWnd::SetColumnVisible(int col, bool visible)
{
    m_model.setColumnVisible(col, visible);
    invalidateRows();
}

void CListWnd::SetColumnWidth(int col, int width)
{
    m_model.setColumnWidth(col, width);
    invalidateRows();
}

void CListWnd::FitColumnToContents(int col)
{
    const int needed = m_layout.contentWidth(col, WidthIn(HeaderFont()), WidthIn(RowFont()));
    // Grows a column but does not shrink it: if the contents need 80, a width of 60 becomes 80 and
    // a width of 120 stays.
    if (needed > GetColumnWidth(col))
        SetColumnWidth(col, needed);
}

int CListWnd::GetColumnWidth(int col) const
{
    return m_model.columnWidth(col);
}

const ListColumn* CListWnd::GetColumnArray() const
{
    // Points into the column storage, so it must not be kept across a change to the columns.
    return m_model.columnCount() > 0 ? m_model.columns().constData() : nullptr;
}

void CListWnd::GetColumns(bool visibleOnly, QStringList& titles, QList<int>& indexes) const
{
    m_model.getColumns(visibleOnly, titles, indexes);
}

// ---- rows ----

int CListWnd::AddItem(COLORREF back, int level, int image, bool expanded)
{
    const int row = m_model.addRow(back, level, image, expanded);
    invalidateRows();
    return row;
}

int CListWnd::InsertItem(int index, COLORREF back, int level, int image, bool expanded)
{
    const int row = m_model.insertRow(index, back, level, image, expanded);
    // An open edit holds a row index, so it has to hear of the insertion, with the row the model
    // really used rather than the index asked for.
    m_edit.rowInserted(row);
    invalidateRows();
    // Not the new row's index, which AddItem does return.
    return 1;
}

void CListWnd::DeleteItem(int row)
{
    if (row < 0 || row >= m_model.rowCount())
        return;
    // The edit is told before the model changes, while the index still names the record being
    // deleted.
    m_edit.rowRemoved(row);
    m_model.deleteRow(row);
    invalidateRows();
    update();
}

void CListWnd::DeleteAllItems()
{
    // The edit goes first, while the row it belongs to still exists.
    m_edit.abandon();
    m_model.deleteAllRows();
    ScrollTo(int(ScrollBar::Horizontal), 0);
    ScrollTo(int(ScrollBar::Vertical), 0);
    invalidateRows();
    update();
}

void CListWnd::ResetContent()
{
    DeleteAllItems();
    m_model.removeColumns();
    invalidateRows();
}

void CListWnd::SetItemText(int row, int col, const QString& text)
{
    m_model.setText(row, col, text);
    // Text changes neither the row count nor the column widths, so the layout stays valid. No
    // update() is requested: the new text shows at the next paint, after a Refresh for one.
    m_bodyValid = false;
}

void CListWnd::SetItemData(int row, const QString& key)
{
    m_model.setKey(row, key);
}

void CListWnd::SetItemDataInt(int row, int key)
{
    m_model.setKey(row, key);
}

bool CListWnd::SetItemColor(int row, COLORREF back)
{
    m_bodyValid = false;
    return m_model.setRowColor(row, back);
}

void CListWnd::SetItemCheckable(int row, bool checkable)
{
    m_model.setCheckable(row, checkable);
    m_bodyValid = false;
}

void CListWnd::SetAllChecked(bool checked)
{
    m_model.setAllChecked(checked);
    m_bodyValid = false;
}

void CListWnd::SetItemsChecked(const QList<int>& rows, bool checked)
{
    m_model.setRowsChecked(rows, checked);
    m_bodyValid = false;
}

// ---- current row ----

void CListWnd::SetCurSel(int row)
{
    // Redrawing and the rowSelected signal come by way of the currentRowChanged callback set in
    // the constructor. Nothing scrolls here; that is left to EnsureCurSelVisible.
    m_model.setCurrentRow(row);
}

void CListWnd::EnsureCurSelVisible(bool alignTop)
{
    ensureLayout();
    // The row's place among the shown rows: collapsed rows above it take no room.
    const int position = m_model.visiblePosition(m_model.currentRow());
    if (position < 0)
        return;
    const int y = position * ListLayout::RowHeight;
    const QRect view = bodyView();
    // Top plus height is used because QRect::bottom() is one less than that sum. A row that is
    // only partly in view counts as not visible.
    if (y >= view.top() && y + ListLayout::RowHeight <= view.top() + view.height())
        return;
    // With rows 20 high and a view 100 high, say, position 7 starts at 140: alignTop scrolls to
    // 140, otherwise the view goes to 60 and the row lies at its foot.
    ScrollTo(int(ScrollBar::Vertical), alignTop ? y : y + ListLayout::RowHeight - view.height());
}

// ---- sorting and appearance ----

void CListWnd::SetSort(bool enable, int col, bool ascending)
{
    m_model.setSort(enable, col, ascending);
    // The rows are not put in order here; sortIfDue sees to that at the next Refresh or
    // DrawLayers.
    invalidateLayers();
}

void CListWnd::GetSort(int* col, bool* ascending) const
{
    if (col)
        *col = m_model.sortColumn();
    if (ascending)
        *ascending = m_model.sortAscending();
}

const QFont* CListWnd::SetFont(const QFont* font)
{
    const QFont* previous = m_rowFont;
    // The painter gets a copy of the font, so altering the caller's font later has no effect until
    // it is set again. The pointer is kept just to be returned by the next call; null means the
    // default font was in use.
    m_rowFont = font;
    m_painter.rowFont = font ? *font : GetDefaultFont();
    m_layoutValid = false;
    invalidateLayers();
    return previous;
}

const QFont* CListWnd::SetHeaderFont(const QFont* font)
{
    const QFont* previous = m_headerFont;
    m_headerFont = font;
    m_painter.headerFont = font ? *font : GetDefaultFont();
    m_layoutValid = false;
    invalidateLayers();
    return previous;
}

void CListWnd::SetHeaderColor(COLORREF colour)
{
    m_painter.colors.headerBand = colour;
    m_headerValid = false;
}

void CListWnd::SetThemeColors(COLORREF back, COLORREF header)
{
    int flag = 0;
    // The flag is read first so that SetBkColor changes the colour and leaves the flag as it was.
    GetBkColor(&flag, nullptr);
    SetBkColor(flag, back);
    SetHeaderColor(header);
}

void CListWnd::Refresh()
{
    // Sorting now instead of at the next paint means the caller finds the rows in their final
    // order on return, unless an open edit holds the sort back.
    if (sortIfDue())
        invalidateRows();
    invalidateLayers();
    update();
}

void CListWnd::RedrawBody()
{
    m_layoutValid = false;
    invalidateLayers();
    update();
}

// Returns the layer image a cell is painted on, row -1 being the header, and puts the cell's place
// on that image in out. The scroll origin is already taken off: with rows 20 high, position 5
// under an origin of 40 starts at 60. The result is null for a column without a place, a row out
// of range or a row hidden by a collapsed one. The rectangle is not clipped to the view.
QImage* CListWnd::GetCellRect(int row, int col, QRect* out)
{
    ensureLayout();
    const int left = m_layout.columnLeft(col);
    if (left < 0 || row < -1 || row >= m_model.rowCount())
        return nullptr;
    const int width = m_model.columns().at(col).width;
    const QPoint origin = GetScrollOrigin();
    if (row == -1) {
        if (out)
            *out = QRect(left - origin.x(), 0, width, ListLayout::HeaderHeight);
        return GetMemDC(HeaderLayer);
    }
    const int position = m_model.visiblePosition(row);
    if (position < 0)
        return nullptr;
    if (out)
        *out = QRect(left - origin.x(), position * ListLayout::RowHeight - origin.y(), width, ListLayout::RowHeight);
    return GetMemDC(BodyLayer);
}

void CListWnd::DrawHeaderBand(QPainter& painter, const QRect* rect)
{
    // Without a rectangle the band fills the whole header, starting at 0, 0 because the header
    // layer has its own coordinates.
    m_painter.drawHeaderBand(painter, rect ? *rect : QRect(0, 0, headerRect().width(), headerRect().height()));
}

void CListWnd::SetCellColorCallback(CellStyleCallback callback)
{
    m_cellStyle = std::move(callback);
    // The wrapper adds the list as first argument. It is set only while there is a callback, which
    // leaves the painter no empty one to call.
    if (m_cellStyle)
        m_painter.cellStyle = [this](int row, int col) { return m_cellStyle(this, row, col); };
    else
        m_painter.cellStyle = nullptr;
    m_bodyValid = false;
}

bool CListWnd::EndEdit()
{
    return m_edit.commit() == ListEditState::Stored;
}

// ---- layout and painting ----

void CListWnd::invalidateRows()
{
    // The stronger of the two invalidations: it also has the scroll sizes worked out again, as a
    // change of rows, column widths or window size requires. For colours, the current row or
    // scrolling, invalidateLayers is enough. Neither asks for a repaint.
    m_layoutValid = false;
    invalidateLayers();
}

void CListWnd::invalidateLayers()
{
    m_headerValid = false;
    m_bodyValid = false;
}

void CListWnd::ensureLayout()
{
    if (m_layoutValid)
        return;
    const int w = width();
    const int h = height();
    const int rows = ListLayout::RowHeight;
    const QSize total(m_layout.totalColumnWidth() + 1, rows * m_model.visibleCount());
    // A page is a whole number of rows and at least one. With a header of 30, rows of 20 and a
    // height of 235, say, 185 remain and are rounded down to 180, so a page step moves nine rows.
    const QSize page(std::max(1, w - 20), std::max(rows, ((h - ListLayout::HeaderHeight - 20) / rows) * rows));
    const QSize line(std::max(1, w / 5), rows);
    SetScrollSizes(ListLayout::HeaderHeight, total, page, line);
    // While the widget has no width or height the flag stays false, and the next call calculates
    // again.
    m_layoutValid = w > 0 && h > 0;
    invalidateLayers();
}

bool CListWnd::sortIfDue()
{
    // An open edit holds a row index: sorting under it would store the value into whatever
    // record moved there. The order stays due and is made once the edit closes.
    return !m_edit.isOpen() && m_model.sortIfDue();
}

void CListWnd::DrawLayers()
{
    // The order matters: sorting moves rows and makes the layout stale, and ensureLayout clears
    // both layer flags when it runs, so it has to come before they are tested. The origin is read
    // last, since new scroll sizes may change it.
    if (sortIfDue())
        invalidateRows();
    ensureLayout();
    m_painter.borderWidth = geometry().borderWidth();
    const QPoint origin = GetScrollOrigin();
    if (!m_headerValid) {
        if (QImage* image = GetMemDC(HeaderLayer)) {
            QPainter painter(image);
            m_painter.paintHeader(painter, headerRect().size(), origin.x());
            // Comes after paintHeader so that the extra drawing lies on top. It runs when the
            // header layer is rebuilt, not at each paint.
            DrawHeaderExtra(painter);
        }
        m_headerValid = true;
    }
    if (!m_bodyValid) {
        if (QImage* image = GetMemDC(BodyLayer)) {
            QPainter painter(image);
            m_painter.paintBody(painter, bodyRect().size(), origin);
        }
        m_bodyValid = true;
    }
}

void CListWnd::OnHScroll(ScrollCode code, int pos)
{
    // The layers are stale before the base class scrolls, so that a repaint made in there draws
    // afresh. The editor follows afterwards, because its place depends on the new origin.
    invalidateLayers();
    CScrollWnd::OnHScroll(code, pos);
    placeEditor();
}

void CListWnd::OnVScroll(ScrollCode code, int pos)
{
    invalidateLayers();
    CScrollWnd::OnVScroll(code, pos);
    placeEditor();
}

void CListWnd::resizeEvent(QResizeEvent* event)
{
    CScrollWnd::resizeEvent(event);
    invalidateRows();
    update();
}

// ---- in-place editing ----

QRect CListWnd::cellClientRect(int row, int col) const
{
    const QRect cell = m_layout.cellRect(row, col);
    if (cell.isEmpty())
        return {};
    // The layout works in content coordinates. With the body at 1, 31 and the origin at 0, 40, a
    // cell at 50, 100 comes out at 51, 91.
    return cell.translated(bodyRect().topLeft() - GetScrollOrigin());
}

void CListWnd::placeEditor()
{
    if (!m_editor || !m_edit.isOpen())
        return;
    const QRect cell = cellClientRect(m_edit.row(), m_edit.column());
    if (cell.isEmpty() || !bodyRect().contains(cell)) {
        // A cell not wholly inside the body sends the editor out of sight instead of hiding it:
        // hiding would cost it the keyboard focus while the edit is still open.
        m_editor->setGeometry(-1000, -1000, 10, 10);
        return;
    }
    const QRect target = cell.adjusted(3, 1, -2, -2);
    if (m_editor->geometry() != target)
        m_editor->setGeometry(target);
}

void CListWnd::EnsureEditVisible()
{
    if (!m_edit.isOpen())
        return;
    ensureLayout();
    const QRect cell = m_layout.cellRect(m_edit.row(), m_edit.column());
    if (cell.isEmpty())
        return;
    // Both rectangles are in content coordinates, and each axis scrolls only if the cell sticks
    // out. In a view 200 wide at 0, a cell at 180 that is 80 wide ends at 260, so the view moves
    // to 60.
    const QRect view = bodyView();
    int x = view.left();
    int y = view.top();
    if (cell.left() < view.left())
        x = cell.left();
    else if (cell.left() + cell.width() > view.left() + view.width())
        x = cell.left() + cell.width() - view.width();
    if (cell.top() < view.top())
        y = cell.top();
    else if (cell.top() + cell.height() > view.top() + view.height())
        y = cell.top() + cell.height() - view.height();
    if (x != view.left())
        ScrollTo(int(ScrollBar::Horizontal), x);
    if (y != view.top())
        ScrollTo(int(ScrollBar::Vertical), y);
}

void CListWnd::updateEditorColours()
{
    const ListCellStyle* style = m_cellStyle ? m_cellStyle(this, m_edit.row(), m_edit.column()) : nullptr;
    // The edit takes the background the style callback gives for the cell; no callback, no style
    // or ListDefaultColor all lead to the list's background.
    const COLORREF back = style && style->back != ListDefaultColor ? style->back : m_painter.colors.listBack;
    QPalette palette = m_editor->palette();
    palette.setColor(QPalette::Base, ToQColor(back));
    palette.setColor(QPalette::Text, Qt::black);
    m_editor->setPalette(palette);
}

bool CListWnd::isCellEditable(int row, int col)
{
    // A hidden column has no place for the edit: typing there would go unseen.
    const ListColumn* column = col >= 0 && col < m_model.columnCount() ? m_model.column(col) : nullptr;
    if (column && !column->visible)
        return false;
    // A column out of range is not refused above but put to the owner. Without a callback no cell
    // can be edited.
    return m_editable && m_editable(this, row, col);
}

int CListWnd::validateEdit(int row, int col, const QString& text)
{
    return m_validate ? m_validate(this, row, col, text) : 1;
}

QString CListWnd::editorText() const
{
    return m_editor ? m_editor->text() : QString();
}

void CListWnd::showEditor(int row, int col)
{
    // Made at the first edit and kept; later edits give it new text, alignment, font and colours.
    if (!m_editor)
        m_editor = new CListWndEdit(this);
    ensureLayout();
    m_editor->setText(m_model.text(row, col));
    const int align = m_model.column(col)->align;
    m_editor->setAlignment((align == ListColumn::Center   ? Qt::AlignHCenter
                            : align == ListColumn::Right ? Qt::AlignRight
                                                         : Qt::AlignLeft)
                           | Qt::AlignVCenter);
    m_editor->setFont(m_painter.rowFont);
    updateEditorColours();
    // Scrolling has to come before placing, since placeEditor puts the edit off screen when its
    // cell is not wholly in the body.
    EnsureEditVisible();
    placeEditor();
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
    if (m_editBegin)
        m_editBegin(this, row, col, m_editor);
    // Last: what the owner sets up (a limit, for one) may move the caret, and typing must
    // replace the whole value.
    m_editor->selectAll();
    m_editor->Opened();
}

void CListWnd::hideEditor()
{
    if (m_editor)
        m_editor->hide();
}

void CListWnd::reselectEditor()
{
    if (!m_editor)
        return;
    m_editor->setFocus(Qt::OtherFocusReason);
    m_editor->selectAll();
}

void CListWnd::storeEdit(int row, int col, const QString& text)
{
    // The model is changed before the signal, so a slot that reads the list finds the new text.
    // Unlike rowSelected, editStored is emitted directly, and slots on this thread normally run
    // before this method returns.
    m_model.setText(row, col, text);
    emit editStored(row, col, text);
    m_bodyValid = false;
    update();
}

// ---- mouse and keys ----

void CListWnd::leftPressInBody(QMouseEvent* event, QPoint view)
{
    ensureLayout();
    // The view point is relative to the body, and the scroll origin turns it into content
    // coordinates. The check column is tested with the unscrolled x further down, as it stays in
    // place when the list moves sideways.
    const QPoint content = view + GetScrollOrigin();
    const int row = m_layout.rowAt(content.y());
    const int col = m_layout.columnAt(content.x(), view.x());
    // The owner is asked even below the last row or beside the last column; it refuses those.
    if (m_editable && m_editable(this, row, col)) {
        // An editable cell takes the press for itself: the row is not selected here, and the
        // expand and check boxes are not tried.
        m_edit.open(row, col);
        return;
    }
    if (row < 0 || row >= m_model.rowCount())
        return;
    if (m_layout.expandBox(row).contains(content)) {
        m_model.toggleExpanded(row);
        invalidateRows();
    } else if (m_layout.inCheckColumn(view.x())) {
        m_model.clickCheck(row, event->modifiers().testFlag(Qt::ShiftModifier));
        m_bodyValid = false;
    } else {
        SetCurSel(row);
    }
    update();
}

void CListWnd::leftPressInHeader(QPoint view)
{
    const QPoint origin = GetScrollOrigin();
    if (m_layout.inCheckColumn(view.x())) {
        m_model.toggleCheckAll();
        invalidateLayers();
        update();
        return;
    }
    const int separator = m_layout.separatorAt(view.x(), origin.x());
    // Tested before sorting, so that a press on a separator starts a resize and does not also
    // change the sort column. Until the release only the drag line moves; the column keeps its
    // width.
    if (separator >= 0) {
        m_resizing = true;
        m_resizeColumn = separator;
        m_resizePressX = view.x();
        m_painter.dragLineX = m_layout.columnRight(separator);
        setCursor(Qt::SizeHorCursor);
        return;
    }
    const int col = m_layout.headerColumnAt(view.x() + origin.x());
    if (m_model.sortEnabled() && col >= 0) {
        m_model.clickSortColumn(col);
        invalidateLayers();
        update();
    }
}

void CListWnd::mousePressEvent(QMouseEvent* event)
{
    ensureLayout(); // a resize lays the window out without its header until the list does
    const QPoint point = event->position().toPoint();
    // Focus in the edit counts as focus in the list. It is left there, so that a value refused by
    // the commit below keeps the user in the edit.
    const bool editHasFocus = m_editor && m_editor->hasFocus();
    if (!hasFocus() && !editHasFocus)
        setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        if (bodyRect().contains(point) || headerRect().contains(point)) {
            // An open edit is committed first; a refused value keeps it and ignores the click.
            if (m_edit.commit() == ListEditState::Stored) {
                if (bodyRect().contains(point))
                    leftPressInBody(event, point - bodyRect().topLeft());
                else
                    leftPressInHeader(point - headerRect().topLeft());
            }
        }
    } else if (event->button() == Qt::RightButton && bodyRect().contains(point)) {
        ensureLayout();
        const int row = m_layout.rowAt(point.y() - bodyRect().top() + GetScrollOrigin().y());
        if (row >= 0 && row < m_model.rowCount()) {
            SetCurSel(row);
            m_model.setRightClickRow(row);
        } else {
            // A right press below the last row clears the right-click row but leaves the current
            // row alone.
            m_model.setRightClickRow(-1);
        }
        invalidateLayers();
        update();
    }
    CScrollWnd::mousePressEvent(event);
}

void CListWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    ensureLayout();
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton && bodyRect().contains(point)) {
        ensureLayout();
        const int row = m_layout.rowAt(point.y() - bodyRect().top() + GetScrollOrigin().y());
        // The first press of the double click has normally made the row current. If it went to the
        // check box of another row it has not, and then nothing happens here.
        if (row >= 0 && row == m_model.currentRow()) {
            // Rows of level 1 and above fold or unfold; rowDoubleClicked is sent for the others,
            // queued like rowSelected.
            if (m_model.level(row) >= 1) {
                m_model.toggleExpanded(row);
                invalidateRows();
                update();
            } else {
                QMetaObject::invokeMethod(this, [this, row] { emit rowDoubleClicked(row); }, Qt::QueuedConnection);
            }
        }
    }
    CScrollWnd::mouseDoubleClickEvent(event);
}

void CListWnd::mouseMoveEvent(QMouseEvent* event)
{
    ensureLayout();
    const QPoint point = event->position().toPoint();
    if (m_resizing) {
        const int view = point.x() - headerRect().left();
        // Measured from the press position each time, against a width that stays unchanged until
        // the release, so small moves do not add up to an error.
        int moved = view - m_resizePressX;
        const int width = m_model.columns().at(m_resizeColumn).width;
        // With a minimum of 20, say, a column 60 wide pressed at x 100 and dragged to 40 gives
        // moved -60. It is held at -40, and the pointer is put back to 60.
        if (width + moved < ListLayout::MinColumnWidth) {
            // The pointer stops where the column is exactly as narrow as allowed.
            moved = ListLayout::MinColumnWidth - width;
            QCursor::setPos(mapToGlobal(QPoint(m_resizePressX + moved + headerRect().left(), point.y())));
        }
        m_painter.dragLineX = m_layout.columnRight(m_resizeColumn) + moved;
        invalidateLayers();
        update();
    } else if (headerRect().contains(point)
               && m_layout.separatorAt(point.x() - headerRect().left(), GetScrollOrigin().x()) >= 0) {
        setCursor(Qt::SizeHorCursor);
    } else {
        unsetCursor();
    }
    CScrollWnd::mouseMoveEvent(event);
}

void CListWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_resizing && event->button() == Qt::LeftButton) {
        const int moved = int(event->position().x()) - headerRect().left() - m_resizePressX;
        const int width = m_model.columns().at(m_resizeColumn).width;
        // The minimum is applied again because the release may lie further left than the last
        // move.
        m_model.setColumnWidth(m_resizeColumn, std::max(ListLayout::MinColumnWidth, width + moved));
        m_resizing = false;
        m_painter.dragLineX = NoScroll;
        unsetCursor();
        invalidateRows();
        // The new width shifts the columns to the right of it, so the layout is brought up to date
        // before the editor is placed.
        ensureLayout();
        placeEditor();
        update();
    }
    CScrollWnd::mouseReleaseEvent(event);
}

void CListWnd::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const int current = m_model.currentRow();
        const int target = key == Qt::Key_Up ? m_model.previousVisibleRow(current) : m_model.nextVisibleRow(current);
        // At either end of the list there is no target, and the key passes on to the base class.
        if (target >= 0) {
            SetCurSel(target);
            // Up brings a row out of view to the top edge and Down to the bottom edge, so a step
            // past the edge scrolls no further than needed.
            EnsureCurSelVisible(key == Qt::Key_Up);
            invalidateLayers();
            // Paints at once, where update() could merge several steps into one paint while the
            // key is held down.
            repaint();
            event->accept();
            return;
        }
    }
    CScrollWnd::keyPressEvent(event);
}
