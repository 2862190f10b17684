/*
 * Builds the query for the rows of the address book and turns single cells into text. Query
 * narrows a stored SELECT by category, share filter or person; CellText formats a field from the
 * row the result stands on, and CardPairs uses it to fill one person's card.
 */
#include "AddressTable.h"

#include "pim/AddressDateText.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

SqlStatement AddressTable::Query(int classId, const QString& shareFilter, int addressNo)
{
    // Conditions are appended with AND, so the stored text has to end inside a WHERE clause and to
    // use the aliases A and B.
    SqlStatement query(LoadSqlText(285));
    if (classId > 0)
        query.append(QStringLiteral(" AND B.ClassID = %d"), {SqlArg::Int(classId)});
    if (!shareFilter.isEmpty())
        query.append(QStringLiteral(" AND %s"), {SqlArg::Raw(shareFilter)});
    if (addressNo > 0)
        query.append(QStringLiteral(" AND A.Address_No = %d"), {SqlArg::Int(addressNo)});
    return query;
}

QString AddressTable::CellText(const AddressField& field, const CDBPack& rs)
{
    if (field.IsCategory())
        return rs.GetString("Class");
    switch (field.ColType) {
    case AddressField::TextType:
    case AddressField::MemoType:
        return rs.GetString(field.ColName);
    case AddressField::IntType:
        return QString::number(rs.GetLong(field.ColName));
    case AddressField::DecimalType:
        // Two places are always shown: 2 gives "2.00" and 3.14159 gives "3.14".
        return QString::number(rs.GetDouble(field.ColName), 'f', 2);
    case AddressField::DateType: {
        // The stored "YYYY-MM-DD" taken as it is (NULL: no date); a table reads thousands.
        const QDate day = QDate::fromString(rs.GetFieldValue(field.ColName).toString().left(10), Qt::ISODate);
        // A date without a flag column, or with a NULL flag, counts as solar, as it does in
        // AddressRecordStore::ReadRow.
        return FormatAddressDate(day, field.AttachColName.isEmpty() || rs.IsNull(field.AttachColName)
                                          || rs.GetBool(field.AttachColName));
    }
    default:
        return QString();
    }
}

QList<QPair<QString, QString>> AddressTable::CardPairs(const AddressFieldList& fields, int addressNo,
                                                       const QString& shareFilter)
{
    SqlStatement query(LoadSqlText(652), {SqlArg::Int(addressNo)});
    if (!shareFilter.isEmpty())
        query.append(QStringLiteral(" AND %s"), {SqlArg::Raw(shareFilter)});
    CDBPack rs;
    const bool found = addressNo > 0 && rs.Open(query) && !rs.IsEOF();
    QList<QPair<QString, QString>> pairs;
    for (const AddressField& f : fields) {
        // Captions are added even when no person was found, so the card keeps the same lines and
        // only its values are empty.
        if (f.IsShown())
            pairs.append({f.DisplayName, found ? CellText(f, rs) : QString()});
    }
    return pairs;
}
