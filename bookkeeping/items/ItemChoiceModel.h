#pragma once
// What an item selector holds: its entries in the order added, the current entry, and the
// code the user chose last, which a refill prefers. Also the list's column and pop-up sizes.
#include "foundation/ColorRef.h"

#include <QList>
#include <QRect>
#include <QString>

struct ItemChoice
{
    QString code;
    QString name;
    QString typeName;
    COLORREF colour = 0xFFFFFF;
};

// The measured list: widths in pixels, from the font's character height and average width.
struct ItemListMetrics
{
    int nameChars = 0;
    int rowHeight = 0;
    int nameWidth = 0;
    int typeWidth = 0;
    QSize idealSize() const;
    int count = 0;
};

class ItemChoiceModel
{
public:
    static constexpr int MaxRows = 12;
    static constexpr int ButtonBand = 40;
    static constexpr int BarWidth = 15;

    void AddItem(const QString& code, const QString& name, const QString& typeName, COLORREF colour);
    // Index -1: the current choice. Empty for an index without entry.
    QString GetItemCode(int index) const;
    QString GetItemName(int index) const;
    int GetItemCount() const { return int(m_entries.size()); }
    const QList<ItemChoice>& entries() const { return m_entries; }

    // With preferRemembered, the remembered code wins when it is still listed; otherwise the
    // entry at index becomes current (an index outside the list changes nothing).
    void SetCurSel(int index, bool preferRemembered);
    bool SelectByCode(const QString& code);
    // Forgets the entries and the current choice; the remembered code stays for the refill.
    void ResetContent();

    int CurrentIndex() const { return m_current; }
    // The list's highlighted row may move without choosing (pointer over a row, keys).
    void SetHighlight(int index);
    QString RememberedCode() const { return m_remembered; }

    // The name column is N + 4 characters (N the longest name); below 15 it is 15 when the
    // longest type name exceeds 8 characters, else 23 minus that length.
    static int NameColumnChars(int longestName, int longestType);
    ItemListMetrics Measure(int charHeight, int aveCharWidth) const;
    // The pop-up under the field, its right edge on the field's: at most 12 rows (plus the
    // button band), 15 pixels wider when cut for the scroll bar, never narrower than the field.
    static QRect PopupRect(const QRect& field, const ItemListMetrics& metrics, bool withButton, bool* scrolls);

private:
    QList<ItemChoice> m_entries;
    int m_current = -1;
    QString m_currentCode;
    QString m_currentName;
    QString m_remembered;
};
