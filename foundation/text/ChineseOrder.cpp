#include "ChineseOrder.h"

#include <QLocale>

// The Chinese collation orders Han characters by pinyin. Qt takes it from ICU's own data, so it
// needs no locale installed on the system.
QCollator MakeChineseCollator()
{
    QCollator c(QLocale(QLocale::Chinese, QLocale::China));
    c.setCaseSensitivity(Qt::CaseSensitive);
    c.setNumericMode(true);
    return c;
}

const QCollator& ChineseCollator()
{
    static const QCollator collator = MakeChineseCollator();
    return collator;
}

int CompareListTexts(QStringView a, QStringView b)
{
    const int c = ChineseCollator().compare(a, b);
    return c != 0 ? c : a.compare(b, Qt::CaseSensitive);
}
