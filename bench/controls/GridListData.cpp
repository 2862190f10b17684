#include "GridListData.h"

#include <QStringList>
#include <iterator>

namespace {

// A small linear congruential generator: the same sequence everywhere.
quint32 mix(quint32 x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

const QStringList& accounts()
{
    static const QStringList names = {
        QStringLiteral("现金"), QStringLiteral("工商银行"), QStringLiteral("餐饮"), QStringLiteral("交通"),
        QStringLiteral("通讯"), QStringLiteral("房租"),     QStringLiteral("工资"), QStringLiteral("水电"),
        QStringLiteral("服装"), QStringLiteral("医疗"),     QStringLiteral("教育"), QStringLiteral("旅游"),
    };
    return names;
}

// Characters of made-up names: three of them and the row's number make a note of its own.
constexpr char16_t kNameCharacters[] = u"张王李赵刘陈杨黄周吴徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘蒋蔡余";
constexpr int kNameCharacterCount = int(std::size(kNameCharacters)) - 1;

} // namespace

LedgerRow MakeLedgerRow(int index)
{
    const quint32 r = mix(quint32(index) * 2654435761U + 17U);
    const int day = int(r % 3650);
    const int year = 2015 + day / 365;
    const int month = 1 + (day % 365) / 31 % 12;
    const int dom = 1 + day % 28;
    const double amount = double(r % 1000000) / 100.0;
    LedgerRow row;
    row.key = index;
    row.cells[0] = QStringLiteral("%1-%2-%3").arg(year).arg(month, 2, 10, QLatin1Char('0')).arg(dom, 2, 10, QLatin1Char('0'));
    row.cells[1] = QString::number(qint64(year * 100 + month) * 1000 + index % 1000);
    // Copies of their own, as texts read from the database are.
    row.cells[2] = QString(accounts().at(int(r >> 8) % accounts().size()).constData());
    row.cells[3] = QString(accounts().at(int(r >> 16) % accounts().size()).constData());
    row.cells[4] = QString::number(amount, 'f', 2);
    row.cells[5] = QString::number(amount * 3.5, 'f', 2);
    row.cells[6] = QString::fromUtf8((r & 1) ? "爸爸" : "妈妈");
    // Distinct texts, sorted by pinyin and the number in them by value.
    const quint32 n = mix(r);
    const QChar name[3] = {QChar(kNameCharacters[n % kNameCharacterCount]),
                           QChar(kNameCharacters[(n >> 8) % kNameCharacterCount]),
                           QChar(kNameCharacters[(n >> 16) % kNameCharacterCount])};
    row.cells[7] = QString(name, 3) + QStringLiteral("第%1笔").arg(index);
    return row;
}
