/*
 * Turns a mouse position into a pie and an item. Each paint clears the discs and sets those it
 * draws; HitTest picks a disc by distance, then PointAngle and FindSlice pick the item from the
 * lists passed in.
 */
#include "PieSliceFinder.h"

#include <cmath>

namespace {

constexpr double RadiansToDegrees = 57.29578;
constexpr double ZeroValue = 1e-7;

} // namespace

int FindSlice(const QList<PieItem>& items, double angle)
{
    // Keeps the division below away from a sum of zero.
    if (PieIsEmpty(items))
        return -1;
    const double sum = PieValueSum(items);
    double upTo = 0;
    for (int i = 0; i < items.size(); ++i) {
        upTo += items[i].value;
        // Values 1, 1 and 2 end at 90, 180 and 360 degrees, so an angle of 90 gives item 1.
        if (upTo * 360 / sum > angle)
            return i;
    }
    return -1;
}

double PointAngle(QPoint centre, QPoint point)
{
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (distance == 0)
        return 0;
    double angle = std::acos(dx / distance) * RadiansToDegrees;
    // acos covers only 0 to 180. Screen y grows downwards, so a point straight above the centre
    // gives 90 and becomes 270.
    if (dy < 0)
        angle = 360 - angle;
    return angle;
}

QString PieTipText(const PieItem& item)
{
    // Written as a negated test so that NaN also gives no tip.
    if (!(item.value <= -ZeroValue || item.value >= ZeroValue))
        return {};
    if (item.percent)
        return QString::asprintf("%s：%.2f%%", qUtf8Printable(item.name), item.value * 100);
    return QString::asprintf("%s：%.2f元", qUtf8Printable(item.name), item.value);
}

void PieSliceFinder::Clear()
{
    m_discs = {};
}

void PieSliceFinder::SetPie(int pie, QPoint centre, int radius)
{
    if (pie < 0 || pie >= int(m_discs.size()))
        return;
    m_discs[pie] = {centre, radius, true};
}

PieHit PieSliceFinder::HitTest(const PieLists& lists, QPoint point) const
{
    PieHit hit;
    for (int pie = 0; pie < int(m_discs.size()); ++pie) {
        const Disc& disc = m_discs[pie];
        if (!disc.drawn || lists[pie].isEmpty())
            continue;
        const double dx = point.x() - disc.centre.x();
        const double dy = point.y() - disc.centre.y();
        if (int(std::sqrt(dx * dx + dy * dy)) < disc.radius)
            hit.pie = pie;
    }
    // The item stays -1 on a disc whose values sum to zero, though the pie is set.
    if (hit.pie >= 0)
        hit.item = FindSlice(lists[hit.pie], PointAngle(m_discs[hit.pie].centre, point));
    return hit;
}
