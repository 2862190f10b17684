#pragma once
// One step of the navigation history: the view to reopen and where the user left it.
#include <QList>
#include <QString>
#include <QVariant>

struct HistoryEntry
{
    enum Flag { HasPrevious = 0x01, HasNext = 0x10 };

    int command = 0; // the view command; its low 16 bits are sent as the command id
    QString title;   // shown in the back and forward drop-down lists
    int x = 0;       // the list's scroll position
    int y = 0;
    int selection = 0; // the list's selected row, -2 = none
    QList<QString> strings; // parameters a panel keeps for itself
    QList<int> numbers;
    QList<QVariant> extras;
    int flags = 0;

    void clearLists()
    {
        strings.clear();
        numbers.clear();
        extras.clear();
    }
};
