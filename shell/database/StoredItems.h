#pragma once
// The chart of accounts as the database stores it, read once for a conversion of the
// upgrade: the item caches of the modules are not loaded that early, and a conversion must
// see the types the user has just set.
#include <QList>
#include <QString>

class StoredItems
{
public:
    struct Item
    {
        QString code;
        QString name;
        int type = 0;
    };

    // Reads the item table; false (nothing read) when it cannot be read.
    bool Read();
    const QList<Item>& items() const { return m_items; }

    // The stored type of an item; 0 for an unknown item or one without a type.
    int TypeOf(const QString& code) const;
    // The items of a type, by code.
    QList<Item> OfType(int type) const;
    // From the items of a type by code: the first, then each following one whose code begins
    // with the one taken so far, until one does not (the first item's deepest first child).
    QString FirstChainOfType(int type) const;

private:
    QList<Item> m_items;
};
