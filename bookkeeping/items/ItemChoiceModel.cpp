/*
 * Keeps a selector's entries and three separate notions of position: the highlighted row, the
 * chosen code and name, and the remembered code. SetCurSel sets all of them together, SetHighlight
 * moves only the row, and ResetContent clears all but the remembered code. A refill therefore runs
 * ResetContent, AddItem for the entries, then SetCurSel with preferRemembered to restore the
 * earlier choice. Measure sizes the list and PopupRect places it.
 */
#include "bookkeeping/ItemChoiceModel.h"

#include <algorithm>

QSize ItemListMetrics::idealSize() const
{
    return QSize(nameWidth + typeWidth, count * rowHeight);
}

void ItemChoiceModel::AddItem(const QString& code, const QString& name, const QString& typeName, COLORREF colour)
{
    m_entries.append({code, name, typeName, colour});
}

QString ItemChoiceModel::GetItemCode(int index) const
{
    if (index == -1)
        return m_currentCode;
    return index >= 0 && index < m_entries.size() ? m_entries[index].code : QString();
}

QString ItemChoiceModel::GetItemName(int index) const
{
    if (index == -1)
        return m_currentName;
    return index >= 0 && index < m_entries.size() ? m_entries[index].name : QString();
}

void ItemChoiceModel::SetCurSel(int index, bool preferRemembered)
{
    // SelectByCode calls back with preferRemembered false, which ends the recursion after one
    // step.
    if (preferRemembered && !m_remembered.isEmpty() && SelectByCode(m_remembered))
        return;
    if (index < 0 || index >= m_entries.size())
        return;
    m_current = index;
    m_currentCode = m_entries[index].code;
    m_currentName = m_entries[index].name;
    m_remembered = m_currentCode;
}

bool ItemChoiceModel::SelectByCode(const QString& code)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].code == code) {
            SetCurSel(i, false);
            return true;
        }
    }
    return false;
}

void ItemChoiceModel::ResetContent()
{
    m_entries.clear();
    m_current = -1;
    // An emptied selector must not go on answering a code it no longer lists.
    m_currentCode.clear();
    m_currentName.clear();
}

void ItemChoiceModel::SetHighlight(int index)
{
    // The chosen code and name stay as they are, so GetItemCode(-1) still answers the last choice
    // while the highlight moves.
    if (index >= 0 && index < m_entries.size())
        m_current = index;
}

int ItemChoiceModel::NameColumnChars(int longestName, int longestType)
{
    const int chars = longestName + 4;
    if (chars >= 15)
        return chars;
    // Longest name 6 and longest type 4 give 10, which is below 15, so the column gets 23 - 4 = 19
    // characters.
    return longestType > 8 ? 15 : 23 - longestType;
}

ItemListMetrics ItemChoiceModel::Measure(int charHeight, int aveCharWidth) const
{
    int longestName = 0;
    int longestType = 0;
    for (const ItemChoice& entry : m_entries) {
        longestName = std::max(longestName, int(entry.name.size()));
        longestType = std::max(longestType, int(entry.typeName.size()));
    }
    ItemListMetrics metrics;
    metrics.nameChars = NameColumnChars(longestName, longestType);
    metrics.rowHeight = charHeight * 3 / 2;
    metrics.nameWidth = metrics.nameChars * aveCharWidth;
    metrics.typeWidth = (longestType + 3) * aveCharWidth;
    metrics.count = int(m_entries.size());
    return metrics;
}

QRect ItemChoiceModel::PopupRect(const QRect& field, const ItemListMetrics& metrics, bool withButton, bool* scrolls)
{
    const QSize ideal = metrics.idealSize();
    const int button = withButton ? ButtonBand : 0;
    int height = ideal.height() + button + 2;
    // With 20 rows of 24 pixels and the button, the ideal height is 480 + 40 + 2 = 522 and the
    // limit 288 + 40 + 2 = 330, so the list is cut and scrolls.
    const int most = MaxRows * metrics.rowHeight + button + 2;
    const bool cut = height > most;
    if (cut)
        height = most;
    const int width = std::max(ideal.width() + 2 + (cut ? BarWidth : 0), field.width());
    if (scrolls)
        *scrolls = cut;
    // QRect::right() is left + width - 1, hence the + 1: a field at x 100, 200 wide, with a pop-up
    // 250 wide gives x 50, and both end at 299.
    return QRect(field.right() + 1 - width, field.bottom() + 1, width, height);
}
