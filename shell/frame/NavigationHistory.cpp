/*
 * Keeps the opened views in a fixed ring whose slot flags say which neighbours can be reached. A
 * switch has two phases: targetStep, targetDropDownEntry or prepareLinkTarget sets m_pending while
 * m_current stays put, then commit moves to the target or cancelPendingTarget forgets it. A link
 * already writes to the ring in the first phase, so m_linkUndo holds what is needed to take that
 * back.
 */
#include "NavigationHistory.h"

NavigationHistory::NavigationHistory()
{
    reset();
}

void NavigationHistory::reset()
{
    m_current = 0;
    HistoryEntry& first = m_ring[0];
    first.flags = 0;
    first.command = 0;
    first.clearLists();
    m_pending = -1;
    m_linkUndo.active = false;
}

void NavigationHistory::cancelPendingTarget()
{
    // Restores the three slots that advanceToNewEntry touched: the current one, the new one and
    // the one after it.
    if (m_linkUndo.active) {
        current().flags = m_linkUndo.currentFlags;
        m_ring[m_linkUndo.slot] = m_linkUndo.slotBefore;
        m_ring[nextOf(m_linkUndo.slot)].flags = m_linkUndo.afterFlags;
        m_linkUndo.active = false;
    }
    m_pending = -1;
}

bool NavigationHistory::stepBack()
{
    if (!canGoBack())
        return false;
    m_current = previousOf(m_current);
    return true;
}

bool NavigationHistory::stepForward()
{
    if (!canGoForward())
        return false;
    m_current = nextOf(m_current);
    return true;
}

void NavigationHistory::advanceToNewEntry()
{
    current().flags |= HistoryEntry::HasNext;
    m_current = nextOf(m_current);
    HistoryEntry& fresh = current();
    fresh.flags = HistoryEntry::HasPrevious;
    fresh.clearLists();
    // The slot after the new one loses its low four flag bits, which cuts the ring there. Going
    // from slot 18 to 19 clears those of slot 0, so a walk back from 19 ends at 0.
    m_ring[nextOf(m_current)].flags &= ~0x0F;
}

int NavigationHistory::targetStep(Direction direction)
{
    cancelPendingTarget();
    const int remembered = m_current;
    const bool moved = direction == Direction::Back ? stepBack() : stepForward();
    if (!moved)
        return 0;
    m_pending = m_current;
    m_current = remembered;
    return m_ring[m_pending].command;
}

QList<const HistoryEntry*> NavigationHistory::stepsToward(Direction direction) const
{
    QList<const HistoryEntry*> steps;
    int i = m_current;
    const int flag = direction == Direction::Back ? HistoryEntry::HasPrevious : HistoryEntry::HasNext;
    // The cap of 19 keeps the walk from coming round to its starting slot.
    while ((m_ring[i].flags & flag) && steps.size() < Size - 1) {
        i = direction == Direction::Back ? previousOf(i) : nextOf(i);
        steps << &m_ring[i];
    }
    return steps;
}

int NavigationHistory::targetDropDownEntry(Direction direction, int k)
{
    cancelPendingTarget();
    if (k < 0) {
        m_pending = m_current;
        return current().command;
    }
    const int flag = direction == Direction::Back ? HistoryEntry::HasPrevious : HistoryEntry::HasNext;
    int i = m_current;
    for (int step = 0; step <= k; ++step) {
        // Tested before each move; on running out, m_pending is still -1 from the cancel above.
        if (!(m_ring[i].flags & flag))
            return 0;
        i = direction == Direction::Back ? previousOf(i) : nextOf(i);
    }
    m_pending = i;
    return m_ring[i].command;
}

HistoryEntry& NavigationHistory::prepareLinkTarget()
{
    cancelPendingTarget();
    const int remembered = m_current;
    m_linkUndo.active = true;
    m_linkUndo.currentFlags = current().flags;
    m_linkUndo.slot = nextOf(m_current);
    m_linkUndo.slotBefore = m_ring[m_linkUndo.slot];
    m_linkUndo.afterFlags = m_ring[nextOf(m_linkUndo.slot)].flags;
    // Must follow the snapshot, because it overwrites the saved slots.
    advanceToNewEntry();
    m_pending = m_current;
    m_current = remembered;
    return m_ring[m_pending];
}

void NavigationHistory::commit()
{
    // Dropped first, so that a later cancel cannot roll back a committed step.
    m_linkUndo.active = false;
    if (m_pending >= 0) {
        m_current = m_pending;
        m_pending = -1;
        return;
    }
    if (current().command > 0)
        advanceToNewEntry();
}
