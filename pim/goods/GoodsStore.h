#pragma once
// Reading and writing household items, and the cells of their list row.
#include "pim/GoodsRecord.h"

#include "foundation/db/SqlStatement.h"

#include <QStringList>

class CDBPack;

class GoodsStore
{
public:
    static constexpr int NameMax = 50;
    static constexpr int SellerMax = 50;
    static constexpr int AddressMax = 100;
    static constexpr int TelephoneMax = 30;
    static constexpr int RemarkMax = 255;
    enum Column { NameCol, ClassCol, BuyDateCol, CashCol, SellerCol, AddressCol, TelephoneCol, InvoiceCol, RemarkCol,
                  ColumnCount };

    // The items with their category's name: one item (goodsNo > 0), one category (classId > 0).
    static SqlStatement Query(int goodsNo = 0, int classId = 0);
    static GoodsRecord Read(const CDBPack& rs);
    // False when there is no such item.
    static bool Load(int goodsNo, GoodsRecord* out);
    // The message that refuses the item (189 no name, 597 a value of 0); 0 when it may be stored.
    static int Refusal(const GoodsRecord& record);
    // Inserts a new item (goodsNo 0; its key is set) or changes one; false when the database failed.
    static bool Save(GoodsRecord* record);
    static bool Delete(int goodsNo);
    // The nine cells of the list row.
    static QStringList Cells(const GoodsRecord& record);
};
