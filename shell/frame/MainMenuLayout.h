#pragma once
// The entries of the main window's menu bar and of its finance pop-up, as data.
#include <QList>
#include <QString>

struct MenuEntry
{
    enum Kind { Command, Separator, Popup };
    Kind kind = Command;
    QString text;
    int command = 0;
    QList<MenuEntry> children; // of a pop-up
};

// "用户(&U)", "常用工具(&T)", "系统管理(&S)", "帮助(&H)" with their entries.
QList<MenuEntry> MainMenuEntries();
// "理财(&F)": bookkeeping, tables, charts and budgets; it stands second on the bar.
MenuEntry FinanceMenuEntry();
