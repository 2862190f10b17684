/*
 * Flattens the link table into one list, putting a heading before each group and asking
 * IsCommandAllowed about every link; a refused link stays in the list, disabled.
 */
#include "HomeNavigation.h"

namespace {
struct Link
{
    int group;
    int position;
    const char16_t* text;
    int command;
    int tooltipId;
};

constexpr Link kLinks[] = {
    {1, 1, u"日常记账", 32900, 718},      {1, 2, u"账薄查询", 32935, 719},
    {1, 3, u"图表统计", 32951, 720},      {1, 4, u"预算", 32960, 179},
    {2, 1, u"家庭物品", 33250, 33250},    {2, 2, u"通讯录", 33150, 33150},
    {2, 3, u"备忘录", 33300, 33300},      {2, 4, u"事件提醒", 33100, 33100},
    {2, 5, u"电子日记", 33051, 33051},    {2, 6, u"万年历", 33000, 33000},
    {3, 1, u"用户管理", 33200, 33200},    {3, 2, u"记账科目管理", 33201, 33201},
    {3, 3, u"数据库管理", 33202, 33202},
};
constexpr const char16_t* kGroups[] = {u"理财", u"常用工具", u"系统管理"};
} // namespace

QList<HomeNavItem> BuildNavigation(const UserRights& rights, int userLevel)
{
    QList<HomeNavItem> items;
    int group = 0;
    for (const Link& link : kLinks) {
        // A heading is added whenever the group number changes, so the links of one group must
        // stay together in kLinks. Groups count from 1, and each needs its text at group - 1 in
        // kGroups: group 3 reads index 2.
        if (link.group != group) {
            group = link.group;
            items.append({group, 0, QString::fromUtf16(kGroups[group - 1]), 0, 0, true});
        }
        // The same rule as the menus: the right, and user management only for an administrator.
        items.append({link.group, link.position, QString::fromUtf16(link.text), link.command, link.tooltipId,
                      IsCommandAllowed(rights, userLevel, link.command)});
    }
    return items;
}
