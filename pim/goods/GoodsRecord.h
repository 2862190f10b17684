#pragma once
// One household item as the goods table keeps it. Goods belong to the household: no owner.
#include "foundation/calendar/DateTime.h"

#include <QString>

struct GoodsRecord
{
    int goodsNo = 0; // 0: not stored yet
    QString name;
    int classId = 0;
    QString className; // as read; empty when the category is gone
    CDateTime buyDate;
    double cash = 0.0;
    QString seller;
    QString address;
    QString telephone;
    bool haveInvoice = false;
    QString remark;
};
