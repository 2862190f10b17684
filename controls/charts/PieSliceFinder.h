#pragma once
// Which slice of which pie lies under the mouse, and the tip that names it.
#include "PieChartLayout.h"

#include <QPoint>
#include <QString>
#include <array>

// The first item whose cumulative end angle is greater than the angle (degrees, clockwise on
// the screen from 3 o'clock), so a point on a border belongs to the next slice; -1 for none.
int FindSlice(const QList<PieItem>& items, double angle);

// The angle of the point around the centre as FindSlice takes it; 0 at the centre itself.
double PointAngle(QPoint centre, QPoint point);

// "名称：12.50%" for a fraction, "名称：1234.50元" for an amount; empty for a value of zero,
// which never shows a tip.
QString PieTipText(const PieItem& item);

struct PieHit
{
    int pie = -1;
    int item = -1;
};

// Where the last paint put the discs. Only pies drawn by that paint can be hit, so before the
// first paint nothing is.
class PieSliceFinder
{
public:
    void Clear();
    void SetPie(int pie, QPoint centre, int radius);

    // Pie 1 wins where both discs are hit; a disc is hit inside its radius when its list has items.
    PieHit HitTest(const PieLists& lists, QPoint point) const;

private:
    struct Disc
    {
        QPoint centre;
        int radius = 0;
        bool drawn = false;
    };
    std::array<Disc, 2> m_discs;
};
