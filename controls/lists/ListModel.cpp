/*
 * Holds the columns, the rows and one flat array of cell texts, row after row, so that the text of
 * a cell sits at row * column count + column. Inserts, deletes and sorts change rows and texts
 * together and carry the current, anchor and right-click rows along to their new indexes. Two
 * things are brought up to date only on demand: the maps of visible rows, rebuilt by the first
 * query after a change, and the sort order, restored by sortIfDue. Changes of the current row are
 * mostly reported through a callback.
 */
#include "ListModel.h"

#include "ListSorter.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

// A list of many rows is touched page by page as it fills; where the system gives huge pages
// on request, the whole block faults in a few steps instead of thousands. A hint only.
void AdviseHugePages(const void* data, size_t bytes)
{
#ifdef __linux__
    constexpr uintptr_t HugePage = 2u << 20;
    // The start rounds up and the end down, so only whole 2 MB pages inside the block are advised:
    // a block from 1 MB to 7 MB gets the hint for 2 MB to 6 MB, and a small block may get none.
    const uintptr_t first = (reinterpret_cast<uintptr_t>(data) + HugePage - 1) & ~(HugePage - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(HugePage - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

// Grows the list's block to the capacity: the new block gets the hint before the elements
// move into it.
template <typename T> void GrowList(QList<T>& list, qsizetype capacity)
{
    if (capacity <= list.capacity())
        return;
    QList<T> grown;
    grown.reserve(capacity);
    AdviseHugePages(grown.constData(), size_t(grown.capacity()) * sizeof(T));
    grown.append(std::move(list));
    list.swap(grown);
}

} // namespace

bool ListModel::setColumnCount(int count, bool rowNumbers, bool checkBoxes)
{
    // The column count is the step between rows in the cell array, so changing it on a filled list
    // would shift texts into other cells. Rows that exist while there are no columns get blank
    // cells below.
    if (!m_columns.isEmpty() || count < 0)
        return false;
    m_columns.resize(count);
    m_rowNumberWidth = rowNumbers ? RowNumberWidth : 0;
    m_checkWidth = checkBoxes ? CheckBoxWidth : 0;
    m_cells.resize(qsizetype(m_rows.size()) * count);
    return true;
}

void ListModel::setColumn(int col, int width, const QString& title, int align, bool visible, const CellKind& kind,
                          bool fixed)
{
    if (col < 0 || col >= m_columns.size())
        return;
    ListColumn& c = m_columns[col];
    c.width = width;
    c.title = title;
    c.align = align;
    c.fixed = fixed;
    // A fixed column ignores a request to hide it, here and in setColumnVisible.
    c.visible = visible || fixed;
    c.kind = kind;
}

void ListModel::setColumnVisible(int col, bool visible)
{
    if (col < 0 || col >= m_columns.size())
        return;
    m_columns[col].visible = visible || m_columns[col].fixed;
}

void ListModel::setColumnWidth(int col, int width)
{
    if (col >= 0 && col < m_columns.size())
        m_columns[col].width = width;
}

int ListModel::columnWidth(int col) const
{
    const ListColumn* c = column(col);
    return c && c->visible ? c->width : 0;
}

const ListColumn* ListModel::column(int col) const
{
    return col >= 0 && col < m_columns.size() ? &m_columns.at(col) : nullptr;
}

void ListModel::getColumns(bool visibleOnly, QStringList& titles, QList<int>& indexes) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (visibleOnly && !m_columns.at(i).visible)
            continue;
        titles.append(m_columns.at(i).title);
        indexes.append(i);
    }
}

void ListModel::removeColumns()
{
    m_columns.clear();
    m_rowNumberWidth = 0;
    m_checkWidth = 0;
    m_cells.clear();
}

int ListModel::addRow(COLORREF back, int level, int image, bool expanded)
{
    insertRow(int(m_rows.size()), back, level, image, expanded);
    // insertRow leaves this flag alone, so a row put at a chosen index stays there until something
    // else makes a sort due.
    m_sorted = false;
    return int(m_rows.size()) - 1;
}

int ListModel::insertRow(int index, COLORREF back, int level, int image, bool expanded)
{
    index = std::clamp(index, 0, int(m_rows.size()));
    // Growing here rather than inside QList lets both blocks double together and get the huge page
    // hint: 64 full rows of 5 columns become room for 128 rows and 640 cells.
    if (m_rows.size() == m_rows.capacity())
        reserveRows(int(std::min<qsizetype>(INT_MAX, std::max<qsizetype>(64, m_rows.capacity() * 2))));
    ListRow row;
    row.back = back;
    row.level = level;
    row.image = image;
    row.expanded = expanded;
    row.checkable = m_checkWidth > 0;
    // With 4 columns, a row inserted at index 2 opens four blank cells from cell 8 on.
    const qsizetype stride = m_columns.size();
    if (index == m_rows.size())
        m_cells.resize(m_cells.size() + stride);
    else
        m_cells.insert(index * stride, stride, QString());
    m_rows.insert(index, std::move(row));
    invalidateVisible();
    // The current row, the anchor and the right-click row stay on their records.
    if (m_anchor >= index)
        ++m_anchor;
    if (m_rightClickRow >= index)
        ++m_rightClickRow;
    if (m_current >= index)
        moveCurrent(m_current + 1);
    return index;
}

bool ListModel::deleteRow(int row)
{
    if (!validRow(row))
        return false;
    m_rows.removeAt(row);
    m_cells.remove(row * m_columns.size(), m_columns.size());
    invalidateVisible();
    // Deleting row 3 turns an index of 3 into -1 and 5 into 4, and leaves 2 as it is.
    auto follow = [row](int& index) {
        if (index == row)
            index = -1;
        else if (index > row)
            --index;
    };
    follow(m_anchor);
    follow(m_rightClickRow);
    int current = m_current;
    follow(current);
    // The callback comes last, when rows, texts and the other indexes already agree, because the
    // listener may read the model.
    if (current != m_current)
        moveCurrent(current);
    return true;
}

void ListModel::deleteAllRows()
{
    m_rows.clear();
    m_cells.clear();
    invalidateVisible();
    // Set directly, so emptying the list does not call currentRowChanged as deleteRow can.
    m_current = -1;
    m_rightClickRow = -1;
    m_anchor = -1;
    m_checkAll = false;
}

const ListRow* ListModel::row(int row) const
{
    return validRow(row) ? &m_rows.at(row) : nullptr;
}

void ListModel::reserveRows(int count)
{
    GrowList(m_rows, count);
    GrowList(m_cells, qsizetype(count) * m_columns.size());
}

void ListModel::setText(int row, int col, const QString& text)
{
    if (!validRow(row) || col < 0 || col >= m_columns.size())
        return;
    m_cells[row * m_columns.size() + col] = text;
    // The row stays where it is for now; the text only makes the next sortIfDue reorder the list.
    if (col == m_sortColumn)
        m_sorted = false;
}

const QString& ListModel::text(int row, int col) const
{
    // The result is a reference, so a bad index needs a string that outlives the call. A reference
    // to a real cell holds only until the cell array changes.
    static const QString empty;
    if (!validRow(row) || col < 0 || col >= m_columns.size())
        return empty;
    return m_cells.at(row * m_columns.size() + col);
}

ListColumnTexts ListModel::columnTexts(int col) const
{
    if (col < 0 || col >= m_columns.size() || m_rows.isEmpty())
        return {};
    // With 4 columns, column 1 starts at cell 1 and continues every 4 cells.
    return {m_cells.constData() + col, m_columns.size(), m_rows.size()};
}

void ListModel::setKey(int row, const QVariant& key)
{
    if (validRow(row))
        m_rows[row].key = key;
}

QString ListModel::keyText(int row) const
{
    return validRow(row) ? m_rows.at(row).keyText() : QString();
}

int ListModel::keyInt(int row) const
{
    if (!validRow(row))
        return -1;
    // Keys that are not stored as int go through their text. A key of -1 cannot be told from a bad
    // row.
    const QVariant& key = m_rows.at(row).key;
    if (key.typeId() == QMetaType::Int)
        return key.toInt();
    return int(ListTextToNumber(key.toString()));
}

bool ListModel::setRowColor(int row, COLORREF back)
{
    if (!validRow(row))
        return false;
    m_rows[row].back = back;
    return true;
}

void ListModel::setCheckable(int row, bool checkable)
{
    if (validRow(row))
        m_rows[row].checkable = checkable;
}

int ListModel::level(int row) const
{
    return validRow(row) ? m_rows.at(row).level : -1;
}

QList<int> ListModel::checkedRows() const
{
    QList<int> out;
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).checked)
            out.append(i);
    return out;
}

void ListModel::setAllChecked(bool checked)
{
    // Also reaches rows that are not checkable, which clicks and toggleCheckAll leave alone.
    for (ListRow& row : m_rows)
        row.checked = checked;
}

void ListModel::setRowsChecked(const QList<int>& rows, bool checked)
{
    for (int row : rows) {
        if (!validRow(row))
            break;
        m_rows[row].checked = checked;
    }
}

void ListModel::clickCheck(int row, bool shift)
{
    if (!validRow(row))
        return;
    if (shift && m_anchor >= 0) {
        // The anchor is left out because its own click has already handled it: anchor 2 and a
        // click on 5 flip 3, 4 and 5, while anchor 5 and a click on 2 flip 2, 3 and 4.
        // Shift-clicking the anchor itself flips nothing. Rows hidden in collapsed branches count
        // too.
        const int first = m_anchor < row ? m_anchor + 1 : row;
        const int last = m_anchor < row ? row : m_anchor - 1;
        for (int i = first; i <= last && i < m_rows.size(); ++i)
            if (m_rows.at(i).checkable)
                m_rows[i].checked = !m_rows.at(i).checked;
    } else if (m_rows.at(row).checkable) {
        m_rows[row].checked = !m_rows.at(row).checked;
    }
    m_anchor = row;
}

void ListModel::toggleCheckAll()
{
    // Flips the remembered state without looking at the rows, so after checking every row by hand
    // the first call can still check them all again.
    m_checkAll = !m_checkAll;
    for (ListRow& row : m_rows)
        if (row.checkable)
            row.checked = m_checkAll;
    // Without an anchor the next shift-click acts on its own row only.
    m_anchor = -1;
}

bool ListModel::hasChildren(int row) const
{
    // Children are implied by order and level: with levels 1, 2, 2, 1 only the first row has any.
    // Rows of level 0 are plain and cannot be parents.
    return validRow(row) && row + 1 < m_rows.size() && m_rows.at(row).level >= 1
           && m_rows.at(row + 1).level == m_rows.at(row).level + 1;
}

void ListModel::toggleExpanded(int row)
{
    if (!validRow(row))
        return;
    m_rows[row].expanded = !m_rows.at(row).expanded;
    invalidateVisible();
}

void ListModel::buildVisible() const
{
    if (m_visibleValid)
        return;
    m_visibleRows.clear();
    m_visibleOfRow.assign(size_t(m_rows.size()), -1);
    // Levels 1, 2, 3, 2, 1 with row 1 collapsed show rows 0, 1, 3 and 4: row 2 is deeper than
    // level 2 and is skipped, and row 3 ends the hiding. Hidden rows keep their own expanded flag,
    // which counts again once the parent opens.
    int hideDeeperThan = INT_MAX;
    for (int i = 0; i < m_rows.size(); ++i) {
        const ListRow& row = m_rows.at(i);
        if (row.level > hideDeeperThan)
            continue;
        hideDeeperThan = INT_MAX;
        m_visibleOfRow[size_t(i)] = int(m_visibleRows.size());
        m_visibleRows.push_back(i);
        if (row.level >= 1 && !row.expanded)
            hideDeeperThan = row.level;
    }
    m_visibleValid = true;
}

int ListModel::visibleCount() const
{
    buildVisible();
    return int(m_visibleRows.size());
}

int ListModel::rowAtVisible(int position) const
{
    buildVisible();
    return position >= 0 && size_t(position) < m_visibleRows.size() ? m_visibleRows[size_t(position)] : -1;
}

int ListModel::visiblePosition(int row) const
{
    buildVisible();
    return validRow(row) ? m_visibleOfRow[size_t(row)] : -1;
}

int ListModel::nextVisibleRow(int row) const
{
    // A negative row starts at the first visible one, and so does a row hidden in a collapsed
    // branch, whose position is -1. Past the last row the result is -1.
    const int position = row < 0 ? -1 : visiblePosition(row);
    return rowAtVisible(position + 1);
}

int ListModel::previousVisibleRow(int row) const
{
    const int position = visiblePosition(row);
    return position > 0 ? rowAtVisible(position - 1) : -1;
}

int ListModel::currentRow() const
{
    return validRow(m_current) ? m_current : -1;
}

bool ListModel::setCurrentRow(int row)
{
    // -1 is accepted and means no current row. The callback runs even when the row is unchanged,
    // so selecting the same row again is reported.
    if (row < -1 || row >= m_rows.size())
        return false;
    m_current = row;
    if (currentRowChanged)
        currentRowChanged(row);
    return true;
}

void ListModel::moveCurrent(int row)
{
    // Takes the index unchecked: the insert, delete and sort that call it have already worked out
    // a valid one, or -1.
    m_current = row;
    if (currentRowChanged)
        currentRowChanged(row);
}

void ListModel::setSort(bool enable, int col, bool ascending)
{
    m_sortEnabled = enable;
    // Stored unchecked; sortIfDue falls back to column 0 if it is out of range.
    m_sortColumn = col;
    m_sortAscending = ascending;
    m_sorted = false;
}

void ListModel::clickSortColumn(int col)
{
    if (!m_sortEnabled || col < 0 || col >= m_columns.size())
        return;
    if (col == m_sortColumn)
        m_sortAscending = !m_sortAscending;
    else {
        m_sortColumn = col;
        m_sortAscending = true;
    }
    m_sorted = false;
}

bool ListModel::sortIfDue()
{
    if (!m_sortEnabled || m_sorted)
        return false;
    if (m_sortColumn < 0 || m_sortColumn >= m_columns.size())
        m_sortColumn = 0;
    if (m_columns.isEmpty()) {
        m_sorted = true;
        return false;
    }
    const QList<int> order = SortedRowOrder(m_rows, columnTexts(m_sortColumn),
                                            m_columns.at(m_sortColumn).kind, m_sortAscending);
    // order gives the old index for each new place and newIndex is its inverse, needed to carry
    // the remembered rows along: order 2, 0, 1 gives newIndex 1, 2, 0.
    std::vector<int> newIndex(size_t(m_rows.size()));
    for (int i = 0; i < order.size(); ++i)
        newIndex[size_t(order.at(i))] = i;
    // The rows and their texts move in place along the permutation's cycles: each is read once
    // and written once, into the place just read, and no new blocks (of tens of megabytes for
    // a long list, whose first touch costs a page fault per page) are taken.
    const qsizetype stride = m_columns.size();
    ListRow* rows = m_rows.data();
    QString* cells = m_cells.data();
    std::vector<QString> held(static_cast<size_t>(stride));
    std::vector<bool> placed(static_cast<size_t>(order.size()));
    for (int start = 0; start < order.size(); ++start) {
        // A cycle is moved whole from its first row, so its other rows must be skipped later or
        // they would be rotated again.
        if (placed[size_t(start)] || order.at(start) == start)
            continue;
        // Holding the first row frees its place. For order 2, 0, 1, row 0 is held, row 2 moves to
        // place 0, row 1 to place 2, and the held row goes into place 1, where the cycle closes.
        ListRow heldRow = std::move(rows[start]);
        for (qsizetype c = 0; c < stride; ++c)
            held[size_t(c)] = std::move(cells[start * stride + c]);
        int to = start;
        for (int from = order.at(to); from != start; to = from, from = order.at(to)) {
            rows[to] = std::move(rows[from]);
            for (qsizetype c = 0; c < stride; ++c)
                cells[to * stride + c] = std::move(cells[from * stride + c]);
            placed[size_t(to)] = true;
        }
        rows[to] = std::move(heldRow);
        for (qsizetype c = 0; c < stride; ++c)
            cells[to * stride + c] = std::move(held[size_t(c)]);
        placed[size_t(to)] = true;
    }
    // Needed even though no row was added, because the maps hold row indexes that now belong to
    // other records.
    invalidateVisible();
    if (validRow(m_anchor))
        m_anchor = newIndex[size_t(m_anchor)];
    if (validRow(m_rightClickRow))
        m_rightClickRow = newIndex[size_t(m_rightClickRow)];
    // The current record stays selected, and the callback runs only if its index changed.
    if (validRow(m_current) && newIndex[size_t(m_current)] != m_current)
        moveCurrent(newIndex[size_t(m_current)]);
    m_sorted = true;
    return true;
}
