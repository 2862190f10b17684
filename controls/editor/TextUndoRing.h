#pragma once
// The editor's undo and redo steps, a ring of a fixed number of records. The open record collects
// the next step; each step holds at most one deletion followed by one insertion.
#include <QString>
#include <cstdint>
#include <vector>

struct UndoRecord
{
    // The record before this one holds a step that can be undone.
    static constexpr std::uint8_t CanUndo = 0x01;
    // This record holds a step that can be redone.
    static constexpr std::uint8_t CanRedo = 0x10;

    std::uint8_t flags = 0;
    qsizetype deletePos = 0;
    QString deletedText;
    qsizetype insertPos = 0;
    QString insertedText;

    bool isEmpty() const { return deletedText.isEmpty() && insertedText.isEmpty(); }
};

class TextUndoRing
{
public:
    static constexpr int DefaultSteps = 1000;

    explicit TextUndoRing(int steps = DefaultSteps);

    UndoRecord& open() { return m_records[m_index]; }
    const UndoRecord& open() const { return m_records[m_index]; }

    void recordDelete(qsizetype pos, const QString& text);
    void recordInsert(qsizetype pos, const QString& text);
    // Closes the open step and opens the next record. Without an edit since the record was
    // opened it stays open, so an undo always undoes something and never a step twice.
    void beginStep();
    // Nothing before this point can be undone, nothing after it redone.
    void forgetAround();

    bool canUndo() const { return (open().flags & UndoRecord::CanUndo) != 0; }
    bool canRedo() const { return (open().flags & UndoRecord::CanRedo) != 0; }
    // Moves back to the step to undo and returns it; the caller reverses it.
    const UndoRecord& stepBack();
    // Returns the step to redo and moves past it; the caller applies it again.
    const UndoRecord& stepForward();

private:
    // The open record starts to take a new step: a step undone into it is dropped.
    void startFilling();

    std::vector<UndoRecord> m_records;
    int m_index = 0;
    // The open record holds edits made since it was opened (not a step undone or redone).
    bool m_filled = false;
};
