#pragma once
// Reads and writes one person of the table Address by the field list.
#include "pim/AddressField.h"
#include "pim/AddressRecord.h"

class CDBPack;

class AddressRecordStore
{
public:
    // The person with that number among the rows the share filter lets the user see; false
    // when there is none.
    static bool Load(const AddressFieldList& fields, int addressNo, const QString& shareFilter, AddressRecord* out);
    // The values of the row that rs stands on.
    static AddressRecord ReadRow(const AddressFieldList& fields, const CDBPack& rs);
    // Every shown field's value in one statement: an update of record.addressNo, or an insert
    // owned by personNo whose number is written back into the record. The category is stored
    // by its key (0 for an unknown name). False when the database refused it (it has said why),
    // and, without a message, when the person to update is gone.
    static bool Save(const AddressFieldList& fields, AddressRecord& record, int personNo);
};
