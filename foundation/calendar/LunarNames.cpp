/*
 * Turns year, month and day numbers into Chinese calendar words by indexing fixed strings and
 * lists. The functions stand apart, except that the stem-and-branch year text starts from the
 * sixty-year index.
 */
#include "LunarNames.h"

#include <QStringList>
#include <cstdlib>

namespace {
const QString kAnimals = QStringLiteral("鼠牛虎兔龙蛇马羊猴鸡狗猪");
const QString kStems = QStringLiteral("甲乙丙丁戊己庚辛壬癸");
const QString kBranches = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");
const QString kChineseDigits = QStringLiteral("○一二三四五六七八九");
const QString kDayDigits = QStringLiteral("一二三四五六七八九十");
} // namespace

QString GetZodiacName(int year)
{
    if (year < 1900)
        return {};
    return kAnimals.at((year - 1900) % 12);
}

int GetSexagenaryIndex(int year)
{
    // The remainder of a negative sum is negative, so 60 is added and the remainder taken again:
    // year -57 gives -1, then 59.
    return ((year + 56) % 60 + 60) % 60;
}

QString GetYearText(int year, int mode)
{
    if (mode == 0) {
        const int index = GetSexagenaryIndex(year);
        // 10 and 12 both divide 60, so the index alone yields both characters: 2012 gives 28, stem
        // 8 (壬) and branch 4 (辰).
        return QString(kStems.at(index % 10)) + kBranches.at(index % 12);
    }
    if (mode == 1) {
        QString text;
        for (const QChar digit : QString::number(year)) {
            if (digit.isDigit())
                text += kChineseDigits.at(digit.digitValue());
        }
        return text + QStringLiteral("年");
    }
    return {};
}

QString GetLunarDayName(int day)
{
    // The round tens go first, since their last digit 0 would index kDayDigits at -1 below.
    switch (day) {
    case 10: return QStringLiteral("初十");
    case 20: return QStringLiteral("二十");
    case 30: return QStringLiteral("三十");
    default: break;
    }
    if (day < 1 || day > 29)
        return {};
    static const QString prefixes[3] = {QStringLiteral("初"), QStringLiteral("十"), QStringLiteral("廿")};
    return prefixes[day / 10] + kDayDigits.at(day % 10 - 1);
}

QString GetLunarMonthName(int month)
{
    static const QStringList names = {
        QStringLiteral("正月"), QStringLiteral("二月"), QStringLiteral("三月"), QStringLiteral("四月"),
        QStringLiteral("五月"), QStringLiteral("六月"), QStringLiteral("七月"), QStringLiteral("八月"),
        QStringLiteral("九月"), QStringLiteral("十月"), QStringLiteral("十一月"), QStringLiteral("十二月")};
    // Tested before the subtraction below, which keeps the index within 0 to 11: -4 reads entry 3.
    if (month == 0 || month > 12 || month < -12)
        return {};
    const QString name = names.at(std::abs(month) - 1);
    return month < 0 ? QStringLiteral("闰") + name : name;
}
