#pragma once
// The editor's selection: the end where it began (anchor) and the end that moves (active).
#include <QtGlobal>
#include <algorithm>

struct TextSelection
{
    qsizetype anchor = 0;
    qsizetype active = 0;

    bool isEmpty() const { return anchor == active; }
    qsizetype start() const { return std::min(anchor, active); }
    qsizetype end() const { return std::max(anchor, active); }
    bool contains(qsizetype pos) const { return pos >= start() && pos < end(); }
    void collapseTo(qsizetype pos) { anchor = active = pos; }
};
