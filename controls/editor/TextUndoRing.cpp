#include "TextUndoRing.h"

#include <QtGlobal>

TextUndoRing::TextUndoRing(int steps) : m_records(std::size_t(qMax(2, steps))) {}

void TextUndoRing::startFilling()
{
    if (m_filled)
        return;
    const std::uint8_t undoMark = open().flags & UndoRecord::CanUndo;
    open() = UndoRecord{};
    open().flags = undoMark;
    m_filled = true;
}

void TextUndoRing::recordDelete(qsizetype pos, const QString& text)
{
    startFilling();
    open().deletePos = pos;
    open().deletedText = text;
}

void TextUndoRing::recordInsert(qsizetype pos, const QString& text)
{
    startFilling();
    open().insertPos = pos;
    open().insertedText = text;
}

void TextUndoRing::beginStep()
{
    if (!m_filled || open().isEmpty())
        return;
    m_filled = false;
    const int size = int(m_records.size());
    open().flags |= UndoRecord::CanRedo;
    m_index = (m_index + 1) % size;
    open() = UndoRecord{};
    open().flags = UndoRecord::CanUndo;
    // The oldest step must not be undone into the record that is open now; its redo mark stays,
    // so it can be redone after undoing all the way back to it.
    UndoRecord& after = m_records[std::size_t((m_index + 1) % size)];
    after.flags &= ~UndoRecord::CanUndo;
}

void TextUndoRing::forgetAround()
{
    open() = UndoRecord{};
    m_filled = false;
}

const UndoRecord& TextUndoRing::stepBack()
{
    const int size = int(m_records.size());
    m_index = (m_index + size - 1) % size;
    m_filled = false;
    return open();
}

const UndoRecord& TextUndoRing::stepForward()
{
    const UndoRecord& record = open();
    m_index = (m_index + 1) % int(m_records.size());
    m_filled = false;
    return record;
}
