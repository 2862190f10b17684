#pragma once
// Brings the persons of a spreadsheet into the address book: the header's captions pick or
// make the fields, every further row becomes one person of the user. The whole import is
// one transaction, checked before anything is written: a refusal or a failure leaves the
// database and the field list as they were.
#include "pim/AddressField.h"
#include "pim/AddressImportSheet.h"

class AddressSchema;

class AddressImport
{
public:
    AddressImport(AddressSchema& schema, int personNo) : m_schema(schema), m_personNo(personNo) {}

    // Rows present, and a header "姓名" once the spaces are out of the captions (which keep
    // them out); duplicate captions refused. False with the message in error.
    static bool CheckImportSheet(ImportSheet& sheet, QString* error);
    // Every cell that goes into an existing integer, decimal or date field must fit it.
    bool CheckCells(const ImportSheet& sheet, QString* error) const;
    // One field per header cell, in sheet order: the field of that caption, else a new one
    // of the guessed type. Categories of the category column are made; the fields are put
    // in the new order (hidden, the sheet's, the rest) and the orders stored.
    bool MapImportColumns(const ImportSheet& sheet, AddressFieldList* mapping, QString* error);
    // One person per row with a name; without a category column the category "其他".
    bool ImportRows(const ImportSheet& sheet, const AddressFieldList& mapping, QString* error);
    // All of the above in one transaction.
    bool Import(ImportSheet& sheet, QString* error);

    int ImportedCount() const { return m_imported; }

    static constexpr const char* DefaultCategory = "其他";

private:
    AddressSchema& m_schema;
    int m_personNo;
    int m_imported = 0;
};
