/*
 * Finds a numbered text in the packed table by binary search and deciphers its bytes into a new
 * buffer on each load.
 */
#include "SqlTexts.h"

#include "SqlScrambler.h"
#include "SqlTextTable.h"

#include <algorithm>

namespace {
// Needs the table sorted by number. For a number in a gap lower_bound stops at the next higher
// entry, which the equality test turns into null.
const SqlTextEntry* findEntry(int number)
{
    const SqlTextEntry* end = kSqlTextEntries + kSqlTextEntryCount;
    const SqlTextEntry* it = std::lower_bound(kSqlTextEntries, end, number,
                                              [](const SqlTextEntry& e, int n) { return e.number < n; });
    return it != end && it->number == number ? it : nullptr;
}
} // namespace

QByteArray LoadSqlResource(int number)
{
    const SqlTextEntry* entry = number > 0 ? findEntry(number) : nullptr;
    if (!entry || entry->length == 0)
        return {};
    // Can stay uninitialized, since DecipherBuffer fills every position.
    QByteArray plain(static_cast<qsizetype>(entry->length), Qt::Uninitialized);
    DecipherBuffer(kSqlTextBlob + entry->offset, entry->length, reinterpret_cast<unsigned char*>(plain.data()));
    return plain;
}

QString LoadSqlText(int number)
{
    return QString::fromUtf8(LoadSqlResource(number));
}

QList<int> SqlTextNumbers()
{
    QList<int> numbers;
    numbers.reserve(kSqlTextEntryCount);
    for (unsigned i = 0; i < kSqlTextEntryCount; ++i)
        numbers.append(kSqlTextEntries[i].number);
    return numbers;
}

QString SqlTextArguments(int number)
{
    // An unknown number and a text without arguments both give an empty string.
    const SqlTextEntry* entry = findEntry(number);
    return entry ? QString::fromLatin1(entry->args) : QString();
}
