#include "BatchedPanelDelete.h"

#include "foundation/settings/SettingsBatch.h"

#include <QEvent>
#include <QObject>

namespace {
// Sees the panel's deferred delete before the panel does, and deletes it inside a batch.
class DeleteFilter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::DeferredDelete)
            return false;
        {
            const SettingsBatch batch;
            delete watched;
        }
        deleteLater();
        return true;
    }
};
} // namespace

namespace BatchedPanelDelete {
void DeleteLater(QObject* panel)
{
    panel->installEventFilter(new DeleteFilter);
    panel->deleteLater();
}
} // namespace BatchedPanelDelete
