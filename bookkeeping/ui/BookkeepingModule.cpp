#include "BookkeepingModule.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/ItemCache.h"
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
};
} // namespace

void RegisterBookkeepingModule(ModuleRegistry& registry)
{
    registry.SetBookkeepingServices(std::make_unique<BookkeepingServicesImpl>());
}
