#pragma once
// One person of the address book as the editor shows it: a value per field, by ColName.
// Texts (and the category's name) are QString, integers qint64, decimals double, dates
// QDate (an invalid QDate is no date) with the flag solar beside them.
#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

struct AddressRecord
{
    int addressNo = 0; // 0 for a person not stored yet
    int owner = 0;     // the user who made the row
    QHash<QString, QVariant> values;
    QHash<QString, bool> solar; // by the date field's ColName; true when missing

    QString Text(const QString& colName) const { return values.value(colName).toString(); }
    bool IsSolar(const QString& colName) const { return solar.value(colName, true); }
};
