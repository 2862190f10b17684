#include "bookkeeping/MoneyText.h"

#include <cmath>

namespace {

// Beyond this a hundredth is no longer within reach of a double's precision checks below.
constexpr double kLargest = 1e11;
// Hundredths this far from a whole one could round either way: "%.2f" decides.
constexpr double kUnclear = 0.49;

} // namespace

namespace MoneyText {

QString Format(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= kLargest)
        return QString::asprintf("%.2f", value);
    const double hundredths = value * 100.0;
    const double whole = std::nearbyint(hundredths);
    if (std::fabs(hundredths - whole) > kUnclear)
        return QString::asprintf("%.2f", value);
    // "%.2f" keeps the sign of a negative value that rounds to zero, not that of -0.0.
    const bool negative = value < 0.0;
    auto cents = static_cast<long long>(std::fabs(whole));
    char text[32];
    char* end = text + sizeof text;
    char* at = end;
    *--at = char('0' + cents % 10);
    cents /= 10;
    *--at = char('0' + cents % 10);
    cents /= 10;
    *--at = '.';
    do {
        *--at = char('0' + cents % 10);
        cents /= 10;
    } while (cents > 0);
    if (negative)
        *--at = '-';
    return QString::fromLatin1(at, end - at);
}

double Parse(const QString& text)
{
    // "[-]digits.dd", as Format writes it: the hundredths are exact, and dividing them by 100
    // rounds as the decimal text itself does.
    const qsizetype size = text.size();
    const QChar* c = text.constData();
    qsizetype i = 0;
    const bool negative = size > 0 && c[0] == QLatin1Char('-');
    if (negative)
        ++i;
    const qsizetype digitsFrom = i;
    long long cents = 0;
    for (; i < size && c[i] >= QLatin1Char('0') && c[i] <= QLatin1Char('9'); ++i)
        cents = cents * 10 + (c[i].unicode() - '0');
    const qsizetype whole = i - digitsFrom;
    if (whole == 0 || whole > 13 || size - i != 3 || c[i] != QLatin1Char('.'))
        return text.toDouble();
    for (++i; i < size; ++i) {
        if (c[i] < QLatin1Char('0') || c[i] > QLatin1Char('9'))
            return text.toDouble();
        cents = cents * 10 + (c[i].unicode() - '0');
    }
    const double value = double(cents) / 100.0;
    return negative ? -value : value;
}

} // namespace MoneyText
