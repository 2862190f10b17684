/*
 * Reads and writes the layout of one list under a key made from user and table id. Widths take one
 * value per column, the sort takes two, and the hidden flags share one number as bits. Loaders
 * that are given the list's own state copy it and lay the stored values over the copy. Savers that
 * write several values do so inside one SettingsBatch and report success only if each write
 * succeeded.
 */
#include "ListLayoutStore.h"

#include "foundation/settings/RegistrySettings.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/settings/SettingsBatch.h"

#include <algorithm>

namespace {
QString columnValue(int column)
{
    return QStringLiteral("Col%1").arg(column);
}
} // namespace

ListLayoutStore::ListLayoutStore(int user, int tableId) : m_user(user), m_tableId(tableId) {}

QList<int> ListLayoutStore::LoadWidths(const QList<int>& listWidths) const
{
    const AppRegKey key = OpenAppRegKey(SettingKeyPath(SettingScope::UserTable, m_user, m_tableId));
    QList<int> widths = listWidths;
    for (int i = 0; i < widths.size(); ++i) {
        // A stored 5 becomes 20 and a stored 900 becomes 500. A value too large for int turns
        // negative and so keeps the list's own width.
        const int stored = int(RegGetDWord(key, columnValue(i)));
        if (stored > 0)
            widths[i] = std::clamp(stored, MinWidth, MaxWidth);
    }
    return widths;
}

bool ListLayoutStore::SaveWidths(const QList<int>& widths, const QList<bool>& hidden) const
{
    const SettingsBatch batch;
    const AppRegKey key = OpenAppRegKey(SettingKeyPath(SettingScope::UserTable, m_user, m_tableId));
    // A null key counts as failure even when there are no columns to write.
    bool written = !key.isNull();
    for (int i = 0; i < widths.size(); ++i) {
        const bool isHidden = i < hidden.size() && hidden.at(i);
        // The write stands left of && so that one failed column does not keep the following ones
        // from being written. Widths are not clamped to 20 and 500 here; LoadWidths does that.
        written = RegSetDWord(key, columnValue(i), isHidden ? 0u : quint32(std::max(0, widths.at(i)))) && written;
    }
    return written;
}

ListLayoutStore::Sort ListLayoutStore::LoadSort() const
{
    Sort sort;
    sort.column = int(ReadSetting(SettingKeys::SortCol, m_user, m_tableId));
    sort.ascending = ReadSetting(SettingKeys::Ascending, m_user, m_tableId) != 0;
    return sort;
}

ListLayoutStore::Sort ListLayoutStore::LoadSort(const Sort& listSort) const
{
    const AppRegKey key = OpenAppRegKey(SettingKeyPath(SettingScope::UserTable, m_user, m_tableId));
    Sort sort = listSort;
    // Column 0 is a valid choice, so the test is for the value's presence and not for a number
    // above 0.
    if (RegValueExists(key, QString::fromLatin1(SettingKeys::SortCol.name)))
        sort.column = int(RegGetDWord(key, QString::fromLatin1(SettingKeys::SortCol.name)));
    if (RegValueExists(key, QString::fromLatin1(SettingKeys::Ascending.name)))
        sort.ascending = RegGetDWord(key, QString::fromLatin1(SettingKeys::Ascending.name)) != 0;
    return sort;
}

bool ListLayoutStore::SaveSort(const Sort& sort) const
{
    const SettingsBatch batch;
    // The result is held back so that the direction is written even if the column failed. A
    // negative column is stored as 0.
    const bool column = WriteSetting(SettingKeys::SortCol, quint32(std::max(0, sort.column)), m_user, m_tableId);
    return WriteSetting(SettingKeys::Ascending, sort.ascending ? 1 : 0, m_user, m_tableId) && column;
}

QList<bool> ListLayoutStore::LoadHidden(const QList<bool>& listHidden) const
{
    const quint32 bits = ReadSetting(SettingKeys::HideColumn, m_user, m_tableId);
    QList<bool> hidden = listHidden;
    // The bound also keeps the shift below 32, since shifting a 32-bit number by its full width is
    // undefined.
    for (int i = 0; i < hidden.size() && i < HiddenBits; ++i)
        hidden[i] = (bits >> i) & 1u;
    return hidden;
}

bool ListLayoutStore::SaveHidden(const QList<bool>& hidden) const
{
    // Bit i stands for column i: hiding columns 0 and 3 stores 1 + 8 = 9.
    quint32 bits = 0;
    for (int i = 0; i < hidden.size() && i < HiddenBits; ++i) {
        if (hidden.at(i))
            bits |= 1u << i;
    }
    return WriteSetting(SettingKeys::HideColumn, bits, m_user, m_tableId);
}

void ListLayoutStore::Remove() const
{
    AppRegKey root = OpenAppRegKey();
    RegDeleteSubKey(root, SettingKeyPath(SettingScope::UserTable, m_user, m_tableId));
    CloseAppRegKey(root);
}
