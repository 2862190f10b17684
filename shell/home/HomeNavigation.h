#pragma once
// The home panel's navigation tree: three groups of links that open every module, each
// enabled by the user's rights.
#include "shell/UserRights.h"

#include <QList>
#include <QString>

struct HomeNavItem
{
    int group = 0;    // position of the group, 1 to 3
    int position = 0; // within the group; 0 for the group heading
    QString text;
    int command = 0;  // 0 for a group heading
    int tooltipId = 0;
    bool enabled = true;
};

// Group headings first in each group, then its items, in pane order.
QList<HomeNavItem> BuildNavigation(const UserRights& rights, int userLevel);
