#pragma once
// Field management of the address book (view 33152): the list of fields and the commands on
// it, adding, renaming, deleting and moving fields. The table's stored column widths move
// with the fields.
#include "pim/AddressSchema.h"

class CListWnd;
class QWidget;

class AddressFieldCommands
{
public:
    // The list shows the schema's fields; dialogs and messages open over parent; the table
    // layout is the user's.
    AddressFieldCommands(AddressSchema& schema, CListWnd* list, int user, QWidget* parent);

    // Columns and one row per shown field, in order.
    void FillFieldList();
    bool AddColumn();
    bool EditColumn(int row);
    void DeleteColumns(const QList<int>& rows);
    void MoveFieldsDown(const QList<int>& rows);
    void MoveFieldsUp(const QList<int>& rows);

    static QString KindText(const AddressField& field);
    static constexpr int CategoryRenameText = 38042;

private:
    void fillRow(int row, const AddressField& field);
    void move(const QList<int>& rows, bool down);
    QList<int> loadWidths() const;
    void saveWidths(const QList<int>& widths) const;

    AddressSchema& m_schema;
    CListWnd* m_list;
    int m_user;
    QWidget* m_parent;
};
