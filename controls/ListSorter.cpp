/*
 * Works out the order in which rows appear when sorted by a column, answering with row indexes and
 * leaving the rows where they are. The sort keys are gathered once before sorting, so no
 * comparison has to convert text. Rows with equal cells are ordered by their key text, and rows
 * equal in both keep their original order.
 */
#include "ListSorter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

double ListTextToNumber(const QString& text)
{
    // Only ASCII can belong to a C number, so the conversion stops at the first other character.
    char buffer[64];
    // At most 63 characters are copied, leaving room for the terminator.
    const qsizetype n = std::min<qsizetype>(text.size(), qsizetype(sizeof buffer) - 1);
    qsizetype i = 0;
    for (; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == 0 || c > 0x7F)
            break;
        buffer[i] = char(c);
    }
    buffer[i] = '\0';
    double value = 0;
    // True only when the buffer cut the text short. A text stopped by another character uses the
    // buffer: "12元" is read as 12.
    if (i == n && n < text.size()) {
        // Longer than the buffer: very long numbers are rare enough to convert the slow way.
        const QByteArray ascii = text.toLatin1();
        value = std::strtod(ascii.constData(), nullptr);
    } else {
        value = std::strtod(buffer, nullptr);
    }
    // NaN compares false with every number, which would break the consistent order the sort relies
    // on.
    if (std::isnan(value))
        return 0;
    return value + 0.0; // -0 sorts with 0
}

namespace {

struct NumericKey
{
    double value;
    double key;
    int row;
};

struct TextKey
{
    // Points at the cell's text instead of copying it, so the rows must stay unchanged while the
    // keys are in use.
    const QString* value;
    QString key;
    int row;
};

} // namespace

QList<int> SortedRowOrder(const QList<ListRow>& rows, int column, bool numeric, bool ascending)
{
    QList<int> order;
    order.reserve(rows.size());
    // Serves for a missing cell, which sorts as empty text or as 0. It is declared out here
    // because cell returns references to it.
    const QString empty;
    auto cell = [&](const ListRow& row) -> const QString& {
        return column >= 0 && column < row.cells.size() ? row.cells.at(column) : empty;
    };
    if (numeric) {
        std::vector<NumericKey> keys;
        keys.reserve(size_t(rows.size()));
        for (int i = 0; i < rows.size(); ++i)
            keys.push_back({ListTextToNumber(cell(rows.at(i))), ListTextToNumber(rows.at(i).keyText()), i});
        auto less = [](const NumericKey& a, const NumericKey& b) {
            return a.value != b.value ? a.value < b.value : a.key < b.key;
        };
        // Descending swaps the arguments instead of reversing the result, which keeps equal rows
        // in their original order. Cells 5, 7, 5 with keys 1, 2, 3 give rows 0, 2, 1 ascending and
        // 1, 2, 0 descending.
        if (ascending)
            std::stable_sort(keys.begin(), keys.end(), less);
        else
            std::stable_sort(keys.begin(), keys.end(), [&](const NumericKey& a, const NumericKey& b) { return less(b, a); });
        for (const NumericKey& k : keys)
            order.append(k.row);
    } else {
        std::vector<TextKey> keys;
        keys.reserve(size_t(rows.size()));
        for (int i = 0; i < rows.size(); ++i)
            keys.push_back({&cell(rows.at(i)), rows.at(i).keyText(), i});
        auto less = [](const TextKey& a, const TextKey& b) {
            // Compares by character code, so "B" comes before "a".
            const int c = a.value->compare(*b.value, Qt::CaseSensitive);
            return c != 0 ? c < 0 : a.key.compare(b.key, Qt::CaseSensitive) < 0;
        };
        if (ascending)
            std::stable_sort(keys.begin(), keys.end(), less);
        else
            std::stable_sort(keys.begin(), keys.end(), [&](const TextKey& a, const TextKey& b) { return less(b, a); });
        for (const TextKey& k : keys)
            order.append(k.row);
    }
    return order;
}
