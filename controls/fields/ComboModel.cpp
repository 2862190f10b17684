/*
 * Keeps the rows, the filter and two row indexes, the highlighted and the chosen one, in step.
 * Adding or removing rows adjusts both indexes and then calls refilter(), so m_shown holds valid
 * row indexes in ascending order. Moving the highlight leaves the chosen row alone until Commit()
 * copies it over, while SetCurSel() sets both at once.
 */
#include "ComboModel.h"

int ComboModel::AddString(const QString& text, const QString& text2)
{
    return InsertString(GetCount(), text, text2);
}

int ComboModel::InsertString(int index, const QString& text, const QString& text2)
{
    if (text.isNull())
        return -1;
    index = qBound(0, index, GetCount());
    ComboItem item;
    item.text = text;
    item.text2 = text2.isNull() ? QString(QLatin1String("")) : text2;
    m_rows.insert(index, item);
    // A row at or after the insertion point moves down by one: with row 3 chosen, inserting at 3
    // makes it 4, inserting at 4 leaves it. An index of -1 stays, as index is at least 0 here.
    if (m_hot >= index)
        ++m_hot;
    if (m_chosen >= index)
        ++m_chosen;
    refilter();
    return index;
}

// For a null text AddString() gives -1, which SetItemData() turns away, so -1 is returned and no
// row is touched.
int ComboModel::AddItem(const QString& text, quint32 data)
{
    const int index = AddString(text);
    SetItemData(index, data);
    return index;
}

int ComboModel::DeleteString(int index)
{
    if (index < 0 || index >= GetCount())
        return -1;
    m_rows.removeAt(index);
    // With row 4 chosen, deleting row 2 makes it 3, and deleting row 4 itself makes it -1.
    auto follow = [index](int& at) {
        if (at == index)
            at = -1;
        else if (at > index)
            --at;
    };
    follow(m_hot);
    follow(m_chosen);
    refilter();
    return GetCount();
}

// The filter text stays in force and applies to rows added afterwards.
void ComboModel::ResetContent()
{
    m_rows.clear();
    m_hot = m_chosen = -1;
    refilter();
}

// The pointer leads into m_rows, so it must not be kept across an insertion or removal.
const ComboItem* ComboModel::Item(int index) const
{
    return index >= 0 && index < GetCount() ? &m_rows[index] : nullptr;
}

bool ComboModel::GetLBText(int index, QString& out) const
{
    const ComboItem* item = Item(index);
    if (!item)
        return false;
    out = item->text;
    return true;
}

bool ComboModel::SetItemData(int index, quint32 data)
{
    if (!Item(index))
        return false;
    m_rows[index].data = data;
    return true;
}

bool ComboModel::GetItemData(int index, quint32* out) const
{
    const ComboItem* item = Item(index);
    if (!item || !out)
        return false;
    *out = item->data;
    return true;
}

bool ComboModel::SetRowColour(int index, COLORREF colour)
{
    if (!Item(index))
        return false;
    m_rows[index].rowColour = colour;
    return true;
}

// The first match wins among equal values. Rows never given data hold 0 and are found by 0.
int ComboModel::FindData(quint32 data) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_rows[i].data == data)
            return i;
    }
    return -1;
}

QString ComboModel::CurrentText() const
{
    const ComboItem* item = Item(m_chosen);
    return item ? item->text : QString();
}

ComboModel::Selection ComboModel::SetCurSel(int index)
{
    if (!Item(index))
        return Selection::Ignored;
    // Compared with the highlighted row, not the chosen one: if row 2 is highlighted while 5 is
    // chosen, SetCurSel(2) changes the choice but reports Updated.
    const int previousHot = m_hot;
    m_hot = m_chosen = index;
    return previousHot != index ? Selection::Committed : Selection::Updated;
}

bool ComboModel::Commit()
{
    if (!Item(m_hot))
        return false;
    m_chosen = m_hot;
    return true;
}

void ComboModel::SetHot(int index)
{
    m_hot = Item(index) ? index : -1;
}

bool ComboModel::MoveHot(int delta)
{
    if (m_shown.isEmpty())
        return false;
    const int position = ShownPosition(m_hot);
    int next;
    // With no visible highlight, Down enters at the first shown row and Up at the last.
    if (position < 0)
        next = delta > 0 ? 0 : int(m_shown.size()) - 1;
    else
        next = position + delta;
    if (next < 0 || next >= m_shown.size())
        return false;
    m_hot = m_shown[next];
    return true;
}

void ComboModel::SetFilter(const QString& filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    refilter();
    // A highlight that still matches is kept; otherwise the first match takes it, so Enter can
    // commit it directly.
    if (ShownPosition(m_hot) < 0)
        m_hot = m_shown.isEmpty() ? -1 : m_shown.first();
}

int ComboModel::ShownRow(int position) const
{
    return position >= 0 && position < m_shown.size() ? m_shown[position] : -1;
}

int ComboModel::LongestShownText() const
{
    int best = -1;
    for (int row : m_shown) {
        if (best < 0 || m_rows[row].text.size() > m_rows[best].text.size())
            best = row;
    }
    return best;
}

int ComboModel::LongestShownText2Length() const
{
    int longest = 0;
    for (int row : m_shown)
        longest = qMax(longest, int(m_rows[row].text2.size()));
    return longest;
}

bool ComboModel::matches(const ComboItem& item) const
{
    return m_filter.isEmpty() || item.text.contains(m_filter, Qt::CaseInsensitive)
        || item.text2.contains(m_filter, Qt::CaseInsensitive);
}

void ComboModel::refilter()
{
    m_shown.clear();
    for (int i = 0; i < GetCount(); ++i) {
        if (matches(m_rows[i]))
            m_shown.append(i);
    }
}
