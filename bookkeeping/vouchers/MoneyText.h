#pragma once
// Amounts as the ledger writes them ("%.2f") and reads them back, without the C library's
// formatting: a new entry early in a long list rewrites the balance of every row after it.
#include <QString>

namespace MoneyText {
// The text "%.2f" gives for the value, to the character.
QString Format(double value);
// The value of an amount text, as QString::toDouble gives it (0 for a text that is no number).
double Parse(const QString& text);
} // namespace MoneyText
