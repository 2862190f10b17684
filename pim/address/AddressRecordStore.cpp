/*
 * Moves one person between the table Address and an AddressRecord, with the field list deciding
 * which columns take part. Load runs the table view's query for a single number and hands the row
 * to ReadRow. Save gathers column names and values in two parallel lists and builds one UPDATE or
 * INSERT from them, depending on whether the record already has a number. The category is read as
 * a name but written as a key.
 */
#include "AddressRecordStore.h"

#include "pim/AddressSchema.h"
#include "pim/AddressTable.h"
#include "pim/PersonCategories.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/TextLimits.h"

#include <QStringList>
#include <algorithm>

namespace {
// Find answers with a negative number for a name it does not know; the maximum turns that into 0,
// the key stored for no category.
int categoryId(const QString& name)
{
    return std::max(PersonCategories::Find(name), 0);
}
} // namespace

AddressRecord AddressRecordStore::ReadRow(const AddressFieldList& fields, const CDBPack& rs)
{
    AddressRecord r;
    r.addressNo = int(rs.GetLong("Address_No"));
    r.owner = int(rs.GetLong("Person_No"));
    for (const AddressField& f : fields) {
        // Hidden fields get no value of their own. The flag column of a date is read together with
        // its date field below.
        if (!f.IsShown())
            continue;
        if (f.IsCategory()) {
            r.values.insert(f.ColName, rs.GetString("Class"));
            continue;
        }
        switch (f.ColType) {
        case AddressField::TextType:
        case AddressField::MemoType:
            r.values.insert(f.ColName, rs.GetString(f.ColName));
            break;
        case AddressField::IntType:
            r.values.insert(f.ColName, qint64(rs.GetLong(f.ColName)));
            break;
        case AddressField::DecimalType:
            r.values.insert(f.ColName, rs.GetDouble(f.ColName));
            break;
        case AddressField::DateType:
            r.values.insert(f.ColName, rs.IsNull(f.ColName) ? QDate() : rs.GetDate(f.ColName).ToQDate());
            // No date, or a flag never written (persons older than the field), shows Gregorian.
            r.solar.insert(f.ColName, f.AttachColName.isEmpty() || rs.IsNull(f.ColName) || rs.IsNull(f.AttachColName)
                                          || rs.GetBool(f.AttachColName));
            break;
        default:
            break;
        }
    }
    return r;
}

bool AddressRecordStore::Load(const AddressFieldList& fields, int addressNo, const QString& shareFilter,
                              AddressRecord* out)
{
    CDBPack rs;
    // The number is checked first because Query adds its condition only for numbers above 0: with
    // 0 it would return all visible persons, and the first of them would be loaded. On failure out
    // is left untouched.
    if (addressNo <= 0 || !rs.Open(AddressTable::Query(0, shareFilter, addressNo)) || rs.IsEOF())
        return false;
    *out = ReadRow(fields, rs);
    return true;
}

bool AddressRecordStore::Save(const AddressFieldList& fields, AddressRecord& record, int personNo)
{
    // The columns are read from the table at each save, so a field whose column has disappeared
    // since the list was loaded is skipped instead of spoiling the statement.
    const QStringList columns = AddressSchema::AddressColumnNames();
    QStringList names;
    QList<SqlArg> values;
    auto add = [&](const QString& column, const SqlArg& value) {
        names.append(column);
        values.append(value);
    };
    for (const AddressField& f : fields) {
        if (!f.IsShown())
            continue;
        if (f.IsCategory()) {
            add(QStringLiteral("ClassID"), SqlArg::Int(categoryId(record.Text(f.ColName))));
            continue;
        }
        if (!columns.contains(f.ColName, Qt::CaseInsensitive))
            continue; // a definition without its column: nothing to store
        const QVariant v = record.values.value(f.ColName);
        switch (f.ColType) {
        case AddressField::TextType:
        case AddressField::MemoType:
            // A text that does not fit ends the save here, before any statement has run, so
            // neither the row nor the record has changed.
            if (!TextsFit({{v.toString(), f.ColLen, f.DisplayName}}))
                return false;
            add(f.ColName, SqlArg::Text(v.toString()));
            break;
        case AddressField::IntType:
            add(f.ColName, SqlArg::Int(v.toLongLong()));
            break;
        case AddressField::DecimalType:
            add(f.ColName, SqlArg::Amount(v.toDouble()));
            break;
        case AddressField::DateType: {
            const QDate date = v.toDate();
            add(f.ColName, SqlArg::Date(date.isValid() ? CDateTime::FromQDate(date) : CDateTime::Invalid()));
            // The flag is stored along with its date, and is true when there is no date, which
            // matches what ReadRow reports for an empty one.
            if (!f.AttachColName.isEmpty() && columns.contains(f.AttachColName, Qt::CaseInsensitive))
                add(f.AttachColName, SqlArg::Flag(!date.isValid() || record.IsSolar(f.ColName)));
            break;
        }
        default:
            break;
        }
    }

    SqlStatement statement;
    auto placeholder = [](const SqlArg& a) {
        switch (a.kind()) {
        case SqlArg::Kind::Int: return QStringLiteral("%d");
        case SqlArg::Kind::Amount: return QStringLiteral("%f");
        default: return QStringLiteral("%s");
        }
    };
    // Column names come from the definition rows, so each is passed as an identifier together with
    // this list of permitted names. ClassID is added because it is written for the category
    // without being looked up in the columns.
    const QStringList allowed = columns + QStringList{QStringLiteral("ClassID")};
    if (record.addressNo > 0) {
        // Setting Person_No to itself keeps the owner and gives the SET list a first entry, so
        // that each field can follow with a leading comma, and the statement stays valid with no
        // fields at all.
        statement.append(QStringLiteral("UPDATE Address SET Person_No = Person_No"));
        for (qsizetype i = 0; i < names.size(); ++i) {
            statement.append(QStringLiteral(", %s = ") + placeholder(values[i]),
                             {SqlArg::Identifier(names[i], allowed), values[i]});
        }
        statement.append(QStringLiteral(" WHERE Address_No = %d"), {SqlArg::Int(record.addressNo)});
        return ExecuteSql(statement) && ChangedRowCount() == 1;
    }
    statement.append(QStringLiteral("INSERT INTO Address (Person_No"));
    // Names and values are written in two passes over the parallel lists, so entry i of one must
    // always belong to entry i of the other; the lambda add keeps them in step.
    for (const QString& name : names)
        statement.append(QStringLiteral(", %s"), {SqlArg::Identifier(name, allowed)});
    statement.append(QStringLiteral(") VALUES (%d"), {SqlArg::Int(personNo)});
    for (const SqlArg& value : values)
        statement.append(QStringLiteral(", ") + placeholder(value), QList<SqlArg>{value});
    statement.append(QStringLiteral(")"));
    if (!ExecuteSql(statement))
        return false;
    // The record takes its number and owner only after the insert has succeeded; after a failure
    // it still counts as new and can be saved again.
    record.addressNo = int(LastInsertRowId());
    record.owner = personNo;
    return true;
}
