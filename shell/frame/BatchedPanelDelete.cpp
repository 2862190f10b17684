#include "BatchedPanelDelete.h"

#include "foundation/ModalGuard.h"
#include "foundation/settings/SettingsBatch.h"

#include <QEvent>
#include <QObject>

namespace {
// Sees the panel's deferred delete before the panel does, and deletes it inside a batch. A child
// of the panel, so it goes with the panel however the panel goes.
class DeleteFilter : public QObject
{
public:
    explicit DeleteFilter(QObject* panel) : QObject(panel) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::DeferredDelete)
            return false;
        if (ModalGuard::Depth() > 0) {
            // Delivered inside a nested loop whose caller may be the panel or one of its
            // dialogs: the panel goes once every loop has returned.
            ModalGuard::WhenReturned(watched, [watched] { watched->deleteLater(); });
            return true;
        }
        const SettingsBatch batch;
        delete watched; // and this filter with it
        return true;
    }
};
} // namespace

namespace BatchedPanelDelete {
void DeleteLater(QObject* panel)
{
    panel->installEventFilter(new DeleteFilter(panel));
    panel->deleteLater();
}
} // namespace BatchedPanelDelete
