/*
 * Expands date tokens in one pass from left to right, building a new string that replaces the
 * caller's text at the end. Expanded text is not scanned again.
 */
#include "bookkeeping/PlanText.h"

namespace {

QString expandToken(QChar token, const CDateTime& date)
{
    switch (token.toUpper().unicode()) {
    case 'Y':
        return date.IsValid() ? date.Format(QStringLiteral("%Y年")) : QStringLiteral("-1年");
    case 'M':
        return QStringLiteral("%1月").arg(date.GetMonth());
    case 'D':
        return QStringLiteral("%1日").arg(date.GetDay());
    case 'W': {
        static const QString days = QStringLiteral("日一二三四五六");
        const int weekday = date.GetDayOfWeek(); // 1 = Sunday
        // The weekday counts from 1, the string from 0: 5 picks index 4, "四".
        return QStringLiteral("星期") + (weekday >= 1 && weekday <= 7 ? QString(days[weekday - 1]) : QString());
    }
    default:
        return QString(token);
    }
}

} // namespace

void ExpandPlanText(QString& text, const CDateTime& date)
{
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == QLatin1Char('<')) {
            const qsizetype close = text.indexOf(QLatin1Char('>'), i + 1);
            const qsizetype nextOpen = text.indexOf(QLatin1Char('<'), i + 1);
            // In "<a<Y>" the first "<" fails this test and is copied as text, then "<Y>" is
            // expanded. An empty group "<>" passes and leaves nothing.
            if (close >= 0 && (nextOpen < 0 || nextOpen > close)) {
                for (qsizetype k = i + 1; k < close; ++k)
                    result += expandToken(text[k], date);
                i = close + 1;
                continue;
            }
        }
        result += text[i];
        ++i;
    }
    text = result;
}
