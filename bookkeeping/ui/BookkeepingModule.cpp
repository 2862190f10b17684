#include "BookkeepingModule.h"

#include "CSetItem.h"
#include "ChartOfAccountsPage.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ItemTypes.h"
#include "shell/ModuleRegistry.h"

namespace {
class BookkeepingServicesImpl : public BookkeepingServices
{
public:
    int GetItemType(const QString& itemNo) const override { return ::GetItemType(itemNo); }
    int GetReportCommandOfItemType(int itemType, bool detail) const override
    {
        return ::GetReportCommandOfItemType(itemType, detail);
    }
    int GetAccountCommandKind(int command) const override { return ::GetAccountCommandKind(command); }
    void ClearUserCaches() const override { ClearItemCache(); }
    bool ManageItems(QWidget* parent, int mode) const override
    {
        // The upgrade asks for an income item: the dialog opens on the income category.
        CSetItem dialog(mode, 0, parent);
        dialog.SetStartItemType(ItemType::Income);
        dialog.DoModal();
        return true;
    }
    ChartOfAccountsViewPtr CreateChartOfAccountsView(CCkCtrlWnd* panel) const override
    {
        return std::make_unique<ChartOfAccountsPage>(panel);
    }
};
} // namespace

void RegisterBookkeepingModule(ModuleRegistry& registry)
{
    registry.SetBookkeepingServices(std::make_unique<BookkeepingServicesImpl>());
}
