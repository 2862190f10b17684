/*
 * Translates between the texts a column shows and the values and formats a spreadsheet stores. The
 * factories fix the type and its options; NumberValue and DateValue then parse a cell's text and
 * give nothing when the column is of another type or the text does not fit. DateSheetFormat
 * rewrites the Qt date form in spreadsheet letters through SheetDateFormat.
 */
#include "CellKind.h"

#include <QRegularExpression>

namespace {
constexpr int MaxPlainDigits = 15; // what a double keeps exactly
}

// A value that is neither Number nor Date becomes Text, so m_type holds one of the three.
CellKind::CellKind(int type)
    : m_type(type == Number ? Number : type == Date ? Date : Text)
{
    if (m_type == Date)
        m_dateFormat = QStringLiteral("yyyy-MM-dd");
}

CellKind CellKind::Numbers(int decimals)
{
    CellKind kind(Number);
    kind.m_decimals = decimals < 0 ? AsShown : decimals;
    return kind;
}

CellKind CellKind::Percent(int decimals)
{
    CellKind kind = Numbers(decimals);
    kind.m_percent = true;
    return kind;
}

CellKind CellKind::Dates(const QString& format)
{
    CellKind kind(Date);
    kind.m_dateFormat = format;
    return kind;
}

std::optional<double> CellKind::NumberValue(const QString& text, QString* sheetFormat, int* shownDecimals) const
{
    if (m_type != Number)
        return std::nullopt;
    // Also refuses "+5", ".5", "5." and "1,000"; group 1 catches the decimals, whose length gives
    // the places.
    static const QRegularExpression plain(QStringLiteral("^-?(?:0|[1-9][0-9]*)(?:\\.([0-9]+))?$"));
    QStringView body(text);
    const bool percent = body.endsWith(u'%');
    if (percent)
        body.chop(1);
    const QRegularExpressionMatch m = plain.match(body.toString());
    if (!m.hasMatch())
        return std::nullopt;
    // Zeros count too: "0.5" has two digits. A sixteen-digit identifier is refused, as a double
    // could alter its last digits.
    qsizetype digits = 0;
    for (QChar c : body)
        digits += c.isDigit() ? 1 : 0;
    if (digits > MaxPlainDigits)
        return std::nullopt;
    bool ok = false;
    const double value = body.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    const int places = int(m.capturedLength(1));
    if (shownDecimals)
        *shownDecimals = places;
    // "12.50" gives "0.00", and "12.5%" gives "0.0%" with the value 0.125. The column's own
    // decimals and percent flag play no part; the text decides.
    if (sheetFormat) {
        // As the cell shows it: its places, and never an exponent.
        *sheetFormat = places > 0 ? QStringLiteral("0.") + QString(places, u'0') : QStringLiteral("0");
        if (percent)
            *sheetFormat += u'%';
    }
    return percent ? value / 100.0 : value;
}

std::optional<QDateTime> CellKind::DateValue(const QString& text) const
{
    if (m_type != Date || text.isEmpty())
        return std::nullopt;
    QDateTime moment = QDateTime::fromString(text, m_dateFormat);
    // With "yyyy-MM-dd HH:mm", "2024-05-01" fails as a whole, then matches the part before the
    // first space and becomes midnight of that day.
    if (!moment.isValid()) {
        // A date alone in a column that shows times where it has them.
        const QDate day = QDate::fromString(text, m_dateFormat.section(u' ', 0, 0));
        if (!day.isValid())
            return std::nullopt;
        moment = QDateTime(day, QTime(0, 0));
    }
    return moment;
}

namespace {
// Qt's date and time letters in the spreadsheet's words; everything else is quoted literally.
QString SheetDateFormat(const QString& format)
{
    QString out;
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty()) {
            out += u'"' + literal + u'"';
            literal.clear();
        }
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        QString code;
        switch (c.unicode()) {
        case u'y': code = run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy"); break;
        // Month and minute both become m; a spreadsheet tells them apart by the h or s beside it.
        case u'M': code = QString(qMin<qsizetype>(run, 4), u'm'); break;
        case u'd': code = QString(qMin<qsizetype>(run, 4), u'd'); break;
        case u'H':
        case u'h': code = QString(qMin<qsizetype>(run, 2), u'h'); break;
        case u'm': code = QString(qMin<qsizetype>(run, 2), u'm'); break;
        case u's': code = QString(qMin<qsizetype>(run, 2), u's'); break;
        default: break;
        }
        if (code.isEmpty()) {
            literal += QString(run, c);
        } else {
            flush();
            out += code;
        }
        i += run;
    }
    // Writes a literal that ends the format: "yyyy年M月d日" becomes yyyy"年"m"月"d"日", and its last
    // mark is still held here.
    flush();
    // Plain separators need no quotes.
    for (const char* sep : {"-", "/", ":", " ", "."})
        out.replace(QStringLiteral("\"%1\"").arg(QLatin1String(sep)), QLatin1String(sep));
    return out;
}
} // namespace

QString CellKind::DateSheetFormat() const
{
    return m_type == Date ? SheetDateFormat(m_dateFormat) : QString();
}
