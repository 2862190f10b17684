/*
 * Composes the heading lines of a diary page from its date, author and category. Title takes the
 * weekday from WeekdayName, and an invalid date leaves both places empty while the brackets
 * remain.
 */
#include "DiaryPrintText.h"

QString DiaryPrintText::WeekdayName(const CDateTime& date)
{
    static const QString names[] = {QStringLiteral("日"), QStringLiteral("一"), QStringLiteral("二"),
                                    QStringLiteral("三"), QStringLiteral("四"), QStringLiteral("五"),
                                    QStringLiteral("六")};
    if (date.GetStatus() != CDateTime::valid)
        return QString();
    // Sunday is 1 here, hence the shift by one.
    const int day = date.GetDayOfWeek();
    return day >= 1 && day <= 7 ? names[day - 1] : QString();
}

QString DiaryPrintText::Title(const CDateTime& date)
{
    const QString day = date.GetStatus() == CDateTime::valid ? date.Format(QStringLiteral("%Y年%m月%d日")) : QString();
    return QStringLiteral("%1（星期%2）").arg(day, WeekdayName(date));
}

QString DiaryPrintText::SubHeader(const QString& author, const QString& category)
{
    // One arg call fills both places, so a %2 within the author's name stays as typed.
    return QStringLiteral("作者：%1    类别：%2").arg(author, category);
}
