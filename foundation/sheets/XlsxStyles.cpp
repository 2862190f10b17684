/*
 * Turns the styles part of a workbook into one NumberStyle for each cell format, in file order, so
 * that a cell's format index finds its entry. Read makes a single pass: a numFmt element has its
 * code judged by OfCode and kept by id, and an xf inside cellXfs looks its id up there, falling
 * back on OfBuiltIn. The lookup happens when the xf is met, so a custom format counts only for the
 * xf elements after it.
 */
#include "XlsxStyles.h"

#include <QHash>

namespace {
// In the field order of XmlBounds: 64 MiB, 32 open elements, a million elements, 64 attributes on
// one, 16384 characters in a tag. The initialiser is positional, so reordering the struct's fields
// would change these limits.
constexpr XmlBounds StylesBounds{64ll * 1024 * 1024, 32, 1000000, 64, 16384};

bool IsFixedDecimals(QStringView code, int* decimals)
{
    // "0" or "0." followed by zeros only.
    if (code.isEmpty() || code.front() != u'0')
        return false;
    if (code.size() == 1) {
        *decimals = 0;
        return true;
    }
    // "0.00" has size 4 and gives 2; "0." is too short and is not taken as fixed.
    if (code.size() < 3 || code.at(1) != u'.')
        return false;
    for (QChar c : code.sliced(2))
        if (c != u'0')
            return false;
    *decimals = int(code.size() - 2);
    return true;
}
} // namespace

NumberStyle XlsxStyles::OfCode(QStringView code)
{
    NumberStyle style;
    if (IsFixedDecimals(code, &style.decimals))
        return style;
    // Quoted texts, [colour] or [locale] sections and escaped characters name no date parts.
    // Each closing mark is looked for once: when it is missing, none follows.
    bool quoteCloses = true;
    bool bracketCloses = true;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == u'"' && quoteCloses) {
            const qsizetype end = code.indexOf(u'"', i + 1);
            quoteCloses = end >= 0;
            if (quoteCloses) {
                // The loop's own ++i then steps past the closing mark.
                i = end;
                continue;
            }
        } else if (c == u'[' && bracketCloses) {
            const qsizetype end = code.indexOf(u']', i + 1);
            bracketCloses = end >= 0;
            if (bracketCloses) {
                i = end;
                continue;
            }
        } else if (c == u'\\' && i + 1 < code.size()) {
            ++i;
            continue;
        }
        // The letter m sets nothing, since it stands for months as well as minutes: "yyyy-mm" is a
        // date through its y, "h:mm" a time through its h.
        const char16_t lower = c.toLower().unicode();
        style.date = style.date || lower == u'y' || lower == u'd';
        style.time = style.time || lower == u'h' || lower == u's';
    }
    return style;
}

NumberStyle XlsxStyles::OfBuiltIn(int id)
{
    NumberStyle style;
    if (id == 1)
        style.decimals = 0;
    else if (id == 2)
        style.decimals = 2;
    else if (id >= 14 && id <= 17)
        style.date = true;
    else if (id >= 18 && id <= 21)
        style.time = true;
    else if (id == 22)
        style.date = style.time = true;
    else if (id >= 45 && id <= 47)
        style.time = true;
    return style;
}

bool XlsxStyles::Read(const QByteArray& xml, QList<NumberStyle>* styles, BoundedXmlReader::Interrupt cancelled,
                      BoundedXmlReader::Outcome* outcome)
{
    // Each format code is looked at once, not once for every cell format that names it.
    QHash<int, NumberStyle> custom;
    BoundedXmlReader reader(xml, StylesBounds, std::move(cancelled));
    // Styles parts also hold xf elements under cellStyleXfs; cells do not index those, so counting
    // them would shift the list.
    int depthInXfs = 0;
    auto refuse = [&] {
        if (outcome)
            *outcome = BoundedXmlReader::Outcome::OverBounds;
        return false;
    };
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringView name = reader.name();
            const QXmlStreamAttributes attributes = reader.attributes();
            if (name == u"numFmt") {
                const QStringView code = attributes.value(QLatin1String("formatCode"));
                if (custom.size() >= MaxNumberFormats || code.size() > MaxFormatCodeChars)
                    return refuse();
                // A repeated id takes the later code, and an id that is missing or not a number is
                // stored as 0.
                custom.insert(attributes.value(QLatin1String("numFmtId")).toInt(), OfCode(code));
            } else if (name == u"cellXfs") {
                ++depthInXfs;
            } else if (name == u"xf" && depthInXfs > 0) {
                if (styles->size() >= MaxCellFormats)
                    return refuse();
                const int id = attributes.value(QLatin1String("numFmtId")).toInt();
                const auto it = custom.constFind(id);
                // Appended even when the format is general: skipping one would move the entries
                // after it. The list is not cleared here, so it has to come in empty.
                styles->append(it != custom.constEnd() ? *it : OfBuiltIn(id));
            }
        } else if (reader.isEndElement() && reader.name() == u"cellXfs") {
            --depthInXfs;
        }
    }
    if (outcome)
        *outcome = reader.outcome();
    return reader.outcome() != BoundedXmlReader::Outcome::OverBounds
           && reader.outcome() != BoundedXmlReader::Outcome::Cancelled;
}
