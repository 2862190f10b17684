#pragma once
// What kind of field a spreadsheet column becomes, judged from its cells.
#include "pim/AddressImportSheet.h"

#include <QDate>

namespace AddressImportType {
// A date written as "YYYY-MM-DD", "YYYY/M/D", "YYYY.M.D" or "YYYY年M月D日", whatever the
// locale, perhaps followed by a time of day ("HH:MM", "HH:MM:SS"), which is dropped; invalid
// for anything else.
QDate ParseDate(const QString& text);
// An integer that a 32-bit field keeps as it was written (no sign-less leading zero, no ".0").
bool IsIntegerText(const QString& text);
// The first of date, integer, decimal and text that every cell of rows 1 on passes, else
// memo. Digit strings with a leading zero or beyond 32 bits (phone numbers, postcodes, ID
// numbers) make the column text, so that no digit is lost.
int GuessColumnType(const ImportSheet& sheet, int column);
} // namespace AddressImportType
