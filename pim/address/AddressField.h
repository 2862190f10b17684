#pragma once
// One field of the address book as its definition row describes it (the category is a
// pseudo-field named "Class" whose value is the category's name).
#include <QList>
#include <QString>

struct AddressField
{
    enum Type { TextType = 0, MemoType = 1, IntType = 2, DecimalType = 3, DateType = 4, FlagType = 5 };

    QString ColName;
    QString DisplayName;
    int DisplayOrder = -1; // -1: never shown
    int ColType = TextType;
    int ColLen = 0;        // longest text; 0 no limit
    QString AttachColName; // a date field's companion flag column

    bool IsShown() const { return DisplayOrder > -1; }
    bool IsCategory() const;
    bool operator==(const AddressField& other) const = default;
};

using AddressFieldList = QList<AddressField>;

namespace AddressColumns {
inline constexpr const char* Category = "Class";
inline constexpr const char* Name = "Name";
inline constexpr const char* Birthday = "Birthday";
} // namespace AddressColumns

inline bool AddressField::IsCategory() const
{
    return ColName == QLatin1String(AddressColumns::Category);
}
