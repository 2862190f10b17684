#pragma once
// The rows of the address book's table view: the query and the text of each cell.
#include "pim/AddressField.h"

#include "foundation/db/SqlStatement.h"

#include <QPair>

class CDBPack;

class AddressTable
{
public:
    // The persons the share filter lets the user see, of one category (0 all), or only the
    // one person addressNo when it is above 0.
    static SqlStatement Query(int classId, const QString& shareFilter, int addressNo = 0);
    // A field's cell from a row of the query: texts as they are, integers "%d", decimals
    // "%.2f", dates by their flag (empty for none); the category its name.
    static QString CellText(const AddressField& field, const CDBPack& rs);
    // The card of one person: (caption, value) of every shown field in list order, the
    // values as the table shows them; empty values when the share filter hides the person
    // or it is gone.
    static QList<QPair<QString, QString>> CardPairs(const AddressFieldList& fields, int addressNo,
                                                    const QString& shareFilter);
};
