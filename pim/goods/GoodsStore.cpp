/*
 * Moves household items between the goods table, GoodsRecord and the list's cells. Reading goes
 * through one base query, which Query narrows and Read turns into a record. Refusal is not called
 * by Save, so a caller that wants its rules kept must ask it first; Save itself checks only the
 * text lengths.
 */
#include "GoodsStore.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"
#include "foundation/db/TextLimits.h"

#include <cmath>

SqlStatement GoodsStore::Query(int goodsNo, int classId)
{
    SqlStatement query(LoadSqlText(799));
    // The conditions start with AND, so statement 799 has to end inside a WHERE clause.
    if (goodsNo > 0)
        query.append(QStringLiteral(" AND Goods_No=%d"), {SqlArg::Int(goodsNo)});
    if (classId > 0)
        query.append(QStringLiteral(" AND A.ClassID=%d"), {SqlArg::Int(classId)});
    return query;
}

GoodsRecord GoodsStore::Read(const CDBPack& rs)
{
    GoodsRecord r;
    r.goodsNo = int(rs.GetLong("Goods_No"));
    r.name = rs.GetString("Name");
    r.classId = int(rs.GetLong("ClassID"));
    r.className = rs.GetString("Class");
    // A NULL date becomes the invalid moment, which Cells shows as an empty text.
    r.buyDate = rs.IsNull("BuyDate") ? CDateTime::Invalid() : rs.GetDate("BuyDate");
    r.cash = rs.GetDouble("Cash");
    r.seller = rs.GetString("Seller");
    r.address = rs.GetString("Address");
    r.telephone = rs.GetString("Telephone");
    r.haveInvoice = rs.GetBool("HaveInvoice");
    r.remark = rs.GetString("Remark");
    return r;
}

bool GoodsStore::Load(int goodsNo, GoodsRecord* out)
{
    CDBPack rs;
    // Keys of 0 or less are turned away here because Query would leave out the key condition and
    // some other item would be loaded.
    if (goodsNo <= 0 || !rs.Open(Query(goodsNo)) || rs.IsEOF())
        return false;
    *out = Read(rs);
    return true;
}

// The first failing check decides. A cash of 0.004 rounds to 0 cents and is refused; 0.01 gives 1
// cent and passes.
int GoodsStore::Refusal(const GoodsRecord& record)
{
    if (record.name.isEmpty())
        return 189;
    // Stored in cents: a value that rounds to 0.00 would be stored as nothing at all.
    if (std::llround(record.cash * 100.0) == 0)
        return 597;
    return 0;
}

bool GoodsStore::Save(GoodsRecord* r)
{
    if (!TextsFit({{r->name, NameMax, QStringLiteral("物品名称")},
                   {r->seller, SellerMax, QStringLiteral("经销商")},
                   {r->address, AddressMax, QStringLiteral("购买地址")},
                   {r->telephone, TelephoneMax, QStringLiteral("客服电话")},
                   {r->remark, RemarkMax, QStringLiteral("备注")}}))
        return false;
    // Both the update and the insert bind these values, so their order has to fit statements 796
    // and 798 alike; the update adds the key last.
    const QList<SqlArg> values{SqlArg::Text(r->name),    SqlArg::Int(r->classId),      SqlArg::Amount(r->cash),
                               SqlArg::Date(r->buyDate), SqlArg::Text(r->seller),      SqlArg::Text(r->address),
                               SqlArg::Text(r->telephone), SqlArg::Flag(r->haveInvoice), SqlArg::Text(r->remark)};
    if (r->goodsNo > 0) {
        QList<SqlArg> args = values;
        args.append(SqlArg::Int(r->goodsNo));
        // An item deleted meanwhile changes no row: no success is told for it.
        return ExecuteSql(SqlStatement().append(LoadSqlText(796), args)) && ChangedRowCount() == 1;
    }
    // The insert and the read-back of its key belong together.
    SqlTransaction transaction;
    if (!transaction.IsActive() || !ExecuteSql(SqlStatement().append(LoadSqlText(798), values)))
        return false;
    CDBPack rs;
    if (!rs.Open(LoadSqlText(813)) || rs.IsEOF())
        return false;
    const int key = int(rs.GetLong("Goods_No"));
    // Closed by hand, since the reader would otherwise stay open until after the commit.
    rs.Close();
    if (!transaction.Commit())
        return false;
    // Set only after the commit: a failed save leaves goodsNo at 0, and a second try inserts
    // again.
    r->goodsNo = key;
    return true;
}

bool GoodsStore::Delete(int goodsNo)
{
    return ExecuteSql(LoadSqlText(797), {SqlArg::Int(goodsNo)});
}

QStringList GoodsStore::Cells(const GoodsRecord& r)
{
    // The cells follow the order of the Column enum; change both together.
    return {r.name,
            r.className,
            r.buyDate.IsValid() ? r.buyDate.Format(QStringLiteral("%Y-%m-%d")) : QString(),
            QString::asprintf("%.2f", r.cash),
            r.seller,
            r.address,
            r.telephone,
            r.haveInvoice ? QStringLiteral("有") : QStringLiteral("无"),
            r.remark};
}
