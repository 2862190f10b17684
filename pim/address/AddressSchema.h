#pragma once
// The address book's fields: the definition rows of Address_Col with the category placed
// among them, and the operations that change them. The panel owns one and hands copies of
// its list to the editor, the card and the search.
#include "pim/AddressField.h"

#include <QStringList>
#include <functional>

class AddressSchema
{
public:
    // Gives the number a new column name ends with (0 to 999 are used).
    using NumberSource = std::function<int()>;

    AddressSchema();

    const AddressFieldList& Fields() const { return m_fields; }
    void SetFields(AddressFieldList fields) { m_fields = std::move(fields); }
    void SetNumberSource(NumberSource source) { m_numbers = std::move(source); }

    // Empties the list and reads it again; the category takes its stored place, or the first
    // gap in the orders. False when the rows could not be read.
    bool LoadColumnDefinitions();
    // Without a stored place: before the first field whose order skips one after its
    // predecessor's, else appended and not shown.
    static void PlaceCategoryByGap(AddressFieldList& fields);
    static AddressField CategoryField(int displayOrder);

    // The shown fields get 0, 1, 2 ... in list order.
    void RenumberFields();
    int CountShownFields() const;
    // Indexes into Fields(), -1 when there is none.
    int FindFieldByDisplayName(const QString& caption) const;
    int FindFieldByOrder(int order) const;
    int FindFieldByColName(const QString& colName) const;
    // The flag field of a date field, or null.
    const AddressField* FlagFieldOf(const AddressField& dateField) const;

    static QString GetColTypeName(int colType);
    static QString MakeAddColumnSql(const QString& colName, int colType);

    // A new field and its column (a date field with its flag column), written in one
    // transaction: on failure nothing is kept, in the database or in the list, and error
    // tells why. The new field is the last of the list afterwards.
    bool AddUserColumn(const QString& displayName, int colType, QString* error = nullptr);
    bool UpdateDisplayOrder(const QString& colName, int order);
    // Removes the field shown at that place (never Name, Class or Birthday) with its column,
    // a date field's companion too, and closes the gap in the orders, in one transaction;
    // on failure nothing is changed, in the database or in the list.
    bool DeleteField(int displayOrder, QString* error = nullptr);
    // Gives the field a new caption; false when no stored field has that ColName.
    bool RenameField(const QString& colName, const QString& displayName);
    // The ColName of the stored field with that caption; empty when there is none.
    static QString FindStoredCaption(const QString& displayName);
    // Name, Class and Birthday: the fields of the system, never deleted.
    static bool IsReserved(const AddressField& field);
    // Writes the place of every shown field, the category's included, in one transaction.
    bool StoreFieldOrders();

    // The person category of that name, made when missing; -1 for a null name or when it
    // cannot be found even after being made.
    static int GetOrCreateCategoryId(const QString& name);
    // The columns the table Address has now.
    static QStringList AddressColumnNames();

private:
    QString drawColumnName(const QString& timeText, const QStringList& taken);
    bool insertDefinition(const AddressField& field);
    bool storeCategoryPlace();
    bool storeOrders();

    AddressFieldList m_fields;
    NumberSource m_numbers;
};
