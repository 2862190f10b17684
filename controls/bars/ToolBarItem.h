#pragma once
// One toolbar button, separator or drop-down entry.
#include <QList>
#include <QPointer>
#include <QString>

class QObject;

enum ToolBarItemKind { ToolBarButtonKind = 0, ToolBarSeparatorKind = 1 };

struct ToolBarItem
{
    unsigned id = 0;      // on a toolbar: 0, 1, 2 ... in display order, separators included
    int kind = ToolBarButtonKind;
    int width = 0;        // set by the layout
    unsigned textId = 0;  // string number of the caption; 0 = use text
    QString text;
    unsigned tooltipId = 0;
    unsigned iconId = 0;
    unsigned command = 0;
    bool enabled = true;
    bool listWidth = false; // the width covers the entries' captions too (a list filled on demand)
    bool ownEntryListed = false; // the head's own entry leads its list already
    QPointer<QObject> notify;    // fills the list on demand and hears which entry was picked
    QList<ToolBarItem> items;

    bool isSeparator() const { return kind == ToolBarSeparatorKind; }
    bool hasArrow() const { return !items.isEmpty() || !notify.isNull(); }
    // The caption from the string table, or the text.
    QString caption() const;
};
