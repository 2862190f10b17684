#pragma once
// The chart-of-accounts changes that write the database. Each runs in one transaction: a
// failure anywhere leaves the book as it was.
#include <QString>

struct NewChartItem
{
    QString code;
    QString name;
    int itemType = 0;
    QString parentCode;  // empty for a level-1 item
    QString parentName;
    bool moveParentVouchers = false;
};

enum class ChartDeleteResult { Deleted, VouchersRemain, Failed };
enum class ChartRenameResult { Renamed, Gone, Failed };

namespace ItemChartStore {
// The parent's plan lines, budget rows and the cards repaid from it go to the new item, its
// voucher lines too when asked; the parent is left without a type of its own and without a
// card row.
bool AddItem(const NewChartItem& item);
// Gone when no item has the code any more (deleted meanwhile by another window).
ChartRenameResult RenameItem(const QString& code, const QString& name, int itemType);
// Removes the item, its card row and its budget rows. moveToParent first gives its voucher, plan and budget
// data to the parent; parentBecomesLeaf gives the parent the item's type. Vouchers are never
// deleted: when any still use the item, nothing changes (VouchersRemain).
ChartDeleteResult DeleteItem(const QString& code, const QString& parentCode, bool moveToParent,
                             bool parentBecomesLeaf, int itemType);
// The source's voucher lines (and plan lines when asked) go to the target.
bool TransferData(const QString& target, const QString& source, bool withPlans);
// The item exists and voucher lines use it.
bool HasVoucherLines(const QString& code);
} // namespace ItemChartStore
