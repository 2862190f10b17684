#pragma once
// The ring of 20 history steps behind the back and forward buttons.
#include "shell/HistoryEntry.h"

#include <array>

class NavigationHistory
{
public:
    static constexpr int Size = 20;
    enum class Direction { Back = 0, Forward = 1 };

    NavigationHistory();

    // The first slot becomes the current step, with neither a previous nor a next step.
    void reset();
    // Moves one step back (forward); false when there is none.
    bool stepBack();
    bool stepForward();
    // Makes a new step after the current one; the steps that lay ahead are dropped, and the
    // oldest step can no longer lead back into the newest (at most 19 steps back).
    void advanceToNewEntry();

    HistoryEntry& current() { return m_ring[m_current]; }
    const HistoryEntry& current() const { return m_ring[m_current]; }
    bool canGoBack() const { return current().flags & HistoryEntry::HasPrevious; }
    bool canGoForward() const { return current().flags & HistoryEntry::HasNext; }

    // The step that a back, forward, drop-down or link command is about to reopen.
    bool hasPendingTarget() const { return m_pending >= 0; }
    HistoryEntry* pendingTarget() { return m_pending >= 0 ? &m_ring[m_pending] : nullptr; }
    // A switch that did not happen: forget the target, and undo the step a link prepared,
    // so the next switch neither reopens a stale view nor is swallowed.
    void cancelPendingTarget();

    // Back or forward: the step reached becomes the pending target, the current step stays.
    // Returns the command to send, or 0 when there is no step that way.
    int targetStep(Direction direction);
    // The steps reachable in that direction, nearest first (for the drop-down lists).
    QList<const HistoryEntry*> stepsToward(Direction direction) const;
    // Entry k of a drop-down list (k + 1 steps away) becomes the pending target; a negative k
    // makes the current step the target. Returns its command, or 0 when the walk runs out.
    int targetDropDownEntry(Direction direction, int k);
    // A new step prepared after the current one, made the pending target while the current
    // step stays (the home page's links). Returns it for the caller to fill.
    HistoryEntry& prepareLinkTarget();

    // After a panel has opened a view: the pending target becomes current, or else a new step
    // is made (the very first step after a reset is used in place).
    void commit();

private:
    static int previousOf(int i) { return (i + Size - 1) % Size; }
    static int nextOf(int i) { return (i + 1) % Size; }

    struct LinkUndo
    {
        bool active = false;
        int currentFlags = 0;
        int slot = 0;
        HistoryEntry slotBefore;
        int afterFlags = 0;
    };

    std::array<HistoryEntry, Size> m_ring;
    int m_current = 0;
    int m_pending = -1;
    LinkUndo m_linkUndo;
};
