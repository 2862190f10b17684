#pragma once
// Deletes a panel the way deleteLater does (once control is back in the event loop, and never
// inside a nested loop: see ModalGuard), with the settings its destructor saves (list layouts
// and the like) written as one batch.
class QObject;

namespace BatchedPanelDelete {
void DeleteLater(QObject* panel);
}
