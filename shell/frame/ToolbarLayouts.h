#pragma once
// The buttons of the main toolbar and of the module toolbar for each view.
#include <QList>

struct ToolbarButtonSpec
{
    int id = 0;           // position
    bool separator = false;
    int captionId = 0;    // string id; 0 = icon only
    int tooltipId = 0;
    int iconId = 0;
    int command = 0;
    int right = -1;       // UserRights::Right that enables it; -1 always enabled
};

// Back, forward, a separator and one button per module.
QList<ToolbarButtonSpec> MainToolbarButtons();
// The module toolbar of a view. accountKind is the bookkeeping view kind of the command (0 for
// other views); ledgerCommand is the ledger view a search result came from.
QList<ToolbarButtonSpec> ModuleToolbarButtons(int viewCommand, int accountKind, int ledgerCommand = 0);
