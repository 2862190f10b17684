/*
 * Converts between the list position, name and stored code of a deposit type through one table,
 * whose row order is the position. Inserting a row shifts the positions after it but leaves the
 * codes alone.
 */
#include "bookkeeping/DepositTypes.h"

namespace {

struct DepositType
{
    const char16_t* name;
    int code;
};

constexpr DepositType kDepositTypes[] = {
    {u"活期存款", 0},   {u"三个月定期", 3}, {u"半年定期", 6},    {u"一年定期", 12},
    {u"二年定期", 24},  {u"三年定期", 36},  {u"五年定期", 60},   {u"定活两便", 1000},
    {u"存本取息", 1001}, {u"零存整取", 1002}, {u"其他类型", 10000},
};
constexpr int kCount = int(sizeof(kDepositTypes) / sizeof(kDepositTypes[0]));

} // namespace

int GetDepositTypeCount()
{
    return kCount;
}

QString GetDepositTypeName(int position)
{
    if (position < 0 || position >= kCount)
        return QString();
    return QString::fromUtf16(kDepositTypes[position].name);
}

int GetDepositCodeAt(int position)
{
    // The failure value is -1 because 0 is a real code, that of the first row.
    if (position < 0 || position >= kCount)
        return -1;
    return kDepositTypes[position].code;
}

int FindDepositCode(int code)
{
    // Code 12 is found at position 3.
    for (int position = 0; position < kCount; ++position) {
        if (kDepositTypes[position].code == code)
            return position;
    }
    return -1;
}
