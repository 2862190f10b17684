#include "ListSorter.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>
#include <QLocale>
#include <QStringView>

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <cmath>
#include <cstdlib>
#include <future>
#include <system_error>
#include <mutex>
#include <thread>
#include <vector>

double ListTextToNumber(const QString& text)
{
    // Only ASCII can belong to a C number, so the conversion stops at the first other character.
    char buffer[64];
    const qsizetype n = std::min<qsizetype>(text.size(), qsizetype(sizeof buffer) - 1);
    const char16_t* data = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype i = 0;
    for (; i < n; ++i) {
        const char16_t c = data[i];
        if (c == 0 || c > 0x7F)
            break;
        buffer[i] = char(c);
    }
    buffer[i] = '\0';
    double value = 0;
    // A plain decimal ("1234.50", "-3") reads the same with from_chars, several times faster;
    // blanks, signs, hexadecimal and out-of-range texts go the C library's way.
    const char* start = buffer + (buffer[0] == '-' ? 1 : 0);
    if (i < n || n == text.size()) {
        if (*start >= '0' && *start <= '9' && !(start[0] == '0' && (start[1] == 'x' || start[1] == 'X'))) {
            const std::from_chars_result read = std::from_chars(buffer, buffer + i, value);
            if (read.ec == std::errc())
                return value + 0.0;
        }
    }
    if (i == n && n < text.size()) {
        // Longer than the buffer: very long numbers are rare enough to convert the slow way.
        const QByteArray ascii = text.toLatin1();
        value = std::strtod(ascii.constData(), nullptr);
    } else {
        value = std::strtod(buffer, nullptr);
    }
    if (std::isnan(value))
        return 0;
    return value + 0.0; // -0 sorts with 0
}

double ListDateToNumber(const QString& text, const CellKind& kind)
{
    const std::optional<QDateTime> moment = kind.DateValue(text);
    if (!moment)
        return 0;
    return double(moment->date().toJulianDay()) + moment->time().msecsSinceStartOfDay() / 86400000.0;
}

namespace {

struct NumericKey
{
    double value;
    double key;
    int row;
};

// A row key as the sort reads it: int keys stay numbers until two of them are compared as text.
struct RowKey
{
    bool isInt = false;
    int number = 0;
    unsigned char length = 0; // of digits
    std::array<char, 12> digits{};
    QString text;

    explicit RowKey(const QVariant& key)
    {
        if (key.typeId() == QMetaType::Int) {
            isInt = true;
            number = key.toInt();
            length = static_cast<unsigned char>(std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr
                                                - digits.data());
        } else if (key.isValid()) {
            text = key.toString();
        }
    }
    std::string_view digitText() const { return std::string_view(digits.data(), length); }
    double value() const { return isInt ? double(number) : ListTextToNumber(text); }
};

// Ordinal comparison of the keys' texts, without making texts of int keys.
int compareKeyTexts(const RowKey& a, const RowKey& b)
{
    if (a.isInt && b.isInt)
        return a.digitText().compare(b.digitText());
    const QString sa = a.isInt ? QString::number(a.number) : a.text;
    const QString sb = b.isInt ? QString::number(b.number) : b.text;
    return sa.compare(sb, Qt::CaseSensitive);
}

struct TextKey
{
    int rank; // of the cell text among the column's distinct texts
    RowKey key;
    int row;
};

constexpr size_t kMostSortParts = 4;

// Collators for the threads that sort beside the list's own thread, made once: opening one
// costs more than sorting a part. One sort uses them at a time.
QCollator& PartCollator(size_t part)
{
    static std::array<QCollator, kMostSortParts - 1> collators = {MakeChineseCollator(), MakeChineseCollator(),
                                                                  MakeChineseCollator()};
    return collators[part - 1];
}

std::mutex& PartCollatorsInUse()
{
    static std::mutex inUse;
    return inUse;
}

// Runs `work` on a thread of its own, or later on the caller's when no thread can be started.
template<typename Work>
std::future<void> aside(const Work& work)
{
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, work);
    }
}

// The indexes of the texts in collation order (then ordinal), each text's collation key made
// once. Many texts are split into parts that get their keys and are sorted on threads of their
// own, each with a collator of its own; the sorted parts are merged in pairs, also side by side.
std::vector<int> DistinctTextOrder(const std::vector<QStringView>& texts)
{
    constexpr size_t kTextsPerPart = 16384;
    const size_t cores = std::max(1U, std::thread::hardware_concurrency());
    const size_t parts = std::clamp<size_t>(texts.size() / kTextsPerPart, 1, std::min(cores, kMostSortParts));
    std::vector<size_t> bounds;
    for (size_t p = 0; p <= parts; ++p)
        bounds.push_back(texts.size() * p / parts);
    std::vector<int> order(texts.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::vector<const QCollatorSortKey*> keyOf(texts.size());
    auto less = [&](int a, int b) {
        const int c = keyOf[size_t(a)]->compare(*keyOf[size_t(b)]);
        return c != 0 ? c < 0 : texts[size_t(a)].compare(texts[size_t(b)], Qt::CaseSensitive) < 0;
    };
    auto at = [&](size_t bound) { return order.begin() + qsizetype(bounds[bound]); };
    std::vector<std::vector<QCollatorSortKey>> keys(parts);
    auto sortPart = [&](size_t part, const QCollator& collator) {
        std::vector<QCollatorSortKey>& own = keys[part];
        own.reserve(bounds[part + 1] - bounds[part]);
        for (size_t i = bounds[part]; i < bounds[part + 1]; ++i)
            own.push_back(collator.sortKey(texts[i].toString()));
        for (size_t i = bounds[part]; i < bounds[part + 1]; ++i)
            keyOf[i] = &own[i - bounds[part]];
        std::sort(at(part), at(part + 1), less);
    };
    if (parts == 1) {
        sortPart(0, ChineseCollator());
        return order;
    }
    const std::lock_guard<std::mutex> collators(PartCollatorsInUse());
    std::vector<std::future<void>> others;
    for (size_t part = 1; part < parts; ++part)
        others.push_back(aside([&, part] { sortPart(part, PartCollator(part)); }));
    sortPart(0, ChineseCollator());
    for (std::future<void>& other : others)
        other.get();
    // Runs of `width` parts are merged into runs of twice that many.
    for (size_t width = 1; width < parts; width *= 2) {
        std::vector<std::future<void>> merges;
        for (size_t first = 0; first + width < parts; first += 2 * width) {
            const size_t middle = first + width;
            const size_t last = std::min(parts, first + 2 * width);
            const auto merge = [&, first, middle, last] { std::inplace_merge(at(first), at(middle), at(last), less); };
            merges.push_back(first == 0 ? std::async(std::launch::deferred, merge) : aside(merge));
        }
        for (std::future<void>& merge : merges)
            merge.get();
    }
    return order;
}

} // namespace

QList<int> SortedRowOrder(const QList<ListRow>& rows, const ListColumnTexts& column, const CellKind& kind,
                          bool ascending)
{
    QList<int> order;
    order.reserve(rows.size());
    auto cell = [&](int row) -> const QString& { return column.at(row); };
    if (kind.type() != CellKind::Text) {
        std::vector<NumericKey> keys;
        keys.reserve(size_t(rows.size()));
        const bool dates = kind.isDate();
        for (int i = 0; i < rows.size(); ++i)
            keys.push_back({dates ? ListDateToNumber(cell(i), kind) : ListTextToNumber(cell(i)),
                            RowKey(rows.at(i).key).value(), i});
        // Rows equal in both keys keep their order in either direction; no merge buffer needed.
        const int sign = ascending ? 1 : -1;
        std::sort(keys.begin(), keys.end(), [sign](const NumericKey& a, const NumericKey& b) {
            if (a.value != b.value)
                return sign * (a.value < b.value ? -1 : 1) < 0;
            if (a.key != b.key)
                return sign * (a.key < b.key ? -1 : 1) < 0;
            return a.row < b.row;
        });
        for (const NumericKey& k : keys)
            order.append(k.row);
    } else {
        // Columns repeat their texts (accounts, dates, people): each distinct text is compared
        // once, and the rows are sorted by its rank.
        QHash<QStringView, int> distinct;
        distinct.reserve(rows.size());
        std::vector<int> textOf(size_t(rows.size()));
        for (int i = 0; i < rows.size(); ++i) {
            const QStringView text(cell(i));
            auto it = distinct.constFind(text);
            if (it == distinct.constEnd())
                it = distinct.insert(text, int(distinct.size()));
            textOf[size_t(i)] = it.value();
        }
        std::vector<QStringView> texts(size_t(distinct.size()));
        for (auto it = distinct.cbegin(); it != distinct.cend(); ++it)
            texts[size_t(it.value())] = it.key();
        const std::vector<int> byText = DistinctTextOrder(texts);
        if (texts.size() == size_t(rows.size())) {
            // No two rows share a text: the texts' order is the rows' order.
            if (ascending)
                order.append(QList<int>(byText.begin(), byText.end()));
            else
                order.append(QList<int>(byText.rbegin(), byText.rend()));
            return order;
        }
        std::vector<int> rank(texts.size());
        for (size_t i = 0; i < byText.size(); ++i)
            rank[size_t(byText[i])] = int(i);

        std::vector<TextKey> keys;
        keys.reserve(size_t(rows.size()));
        for (int i = 0; i < rows.size(); ++i)
            keys.push_back({rank[size_t(textOf[size_t(i)])], RowKey(rows.at(i).key), i});
        const int sign = ascending ? 1 : -1;
        std::sort(keys.begin(), keys.end(), [sign](const TextKey& a, const TextKey& b) {
            int c = a.rank == b.rank ? 0 : (a.rank < b.rank ? -1 : 1);
            if (c == 0)
                c = compareKeyTexts(a.key, b.key);
            return c != 0 ? sign * c < 0 : a.row < b.row;
        });
        for (const TextKey& k : keys)
            order.append(k.row);
    }
    return order;
}
