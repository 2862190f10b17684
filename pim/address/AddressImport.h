#pragma once
// Brings the persons of a spreadsheet into the address book: the header's captions pick or
// make the fields, every further row becomes one person of the user. The whole import is
// one transaction, checked before anything is written: a refusal or a failure leaves the
// database and the field list as they were.
#include "pim/AddressField.h"
#include "pim/AddressImportSheet.h"

#include <functional>

class AddressSchema;

class AddressImport
{
public:
    AddressImport(AddressSchema& schema, int personNo) : m_schema(schema), m_personNo(personNo) {}

    // Told as the rows are written: how many are done, of how many.
    using Progress = std::function<void(int done, int rows)>;

    // Rows present, a column for the name field with at least one name in it, once the
    // spaces are out of the captions (which keep them out); duplicate captions refused.
    // False with the message in error.
    bool CheckImportSheet(ImportSheet& sheet, QString* error) const;
    // The column that fills the name field: the one with its caption, or, once the field has
    // been renamed, the one headed "姓名" unless another field has that caption. -1: none.
    int NameColumn(const std::vector<QString>& header) const;
    // Every cell that goes into an existing integer, decimal or date field must fit it.
    bool CheckCells(const ImportSheet& sheet, QString* error) const;
    // One field per header cell, in sheet order: the field of that caption, else a new one
    // of the guessed type. Categories of the category column are made; the fields are put
    // in the new order (hidden, the sheet's, the rest) and the orders stored.
    bool MapImportColumns(const ImportSheet& sheet, AddressFieldList* mapping, QString* error);
    // One person per row with a name; without a category column the category "其他".
    bool ImportRows(const ImportSheet& sheet, const AddressFieldList& mapping, QString* error);
    // All of the above in one transaction; an import that would bring nobody in changes
    // nothing.
    bool Import(ImportSheet& sheet, QString* error);
    void SetProgress(Progress progress) { m_progress = std::move(progress); }

    int ImportedCount() const { return m_imported; }

    static constexpr const char* DefaultCategory = "其他";

private:
    // The field the column fills, an index into the schema's list; -1 for a new field.
    int existingField(const std::vector<QString>& header, int column, int nameColumn) const;

    AddressSchema& m_schema;
    int m_personNo;
    int m_imported = 0;
    Progress m_progress;
};
