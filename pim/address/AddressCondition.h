#pragma once
// One search condition on one field of the address book: what the search dialog builds from
// the field, the match type and the values as typed. User text only ever becomes a bound
// value, so the condition keeps its rows when it is run again from the history.
#include "pim/AddressField.h"

#include "foundation/db/SqlStatement.h"

#include <QStringList>

enum class AddressMatch { Contains, Equals, Greater, Less, Between };

struct AddressCondition
{
    // The condition on the field's column: a template and its typed values.
    QString sql;
    QList<SqlArg> args;
    QString description; // "手机包含“138”"
    // 0 when built; else the message refusing it (702 no value, 703 no integer, 38001 no
    // date) and which value (1 or 2) is at fault.
    int errorId = 0;
    int errorValue = 0;

    void Set(const QString& text, const QList<SqlArg>& values)
    {
        sql = text;
        args = values;
    }
    // The condition completed on its own (text with "?" for each bound value).
    SqlStatement Where() const;
};

// The match types a field of that type offers, in combo order.
QStringList AddressMatchNames(int colType);
AddressMatch AddressMatchAt(int colType, int index);

AddressCondition BuildAddressCondition(const AddressField& field, AddressMatch match, const QString& value1,
                                       const QString& value2);
// The whole search: the address rows the share filter lets the user see, under the condition.
SqlStatement BuildAddressSearch(const AddressCondition& condition, const QString& shareFilter);
