#pragma once
// Paging through the daily tips: the shown tip's index wraps around the list both ways.
#include "shell/DailyNoteFile.h"

class DailyTipBook
{
public:
    // index: where paging starts; any value, taken modulo the number of tips.
    DailyTipBook(QList<DailyTip> tips, int index);

    bool IsEmpty() const { return m_tips.isEmpty(); }
    int Count() const { return int(m_tips.size()); }
    // The position of the shown tip in the list; -1 without tips.
    int Position() const;
    const DailyTip* Current() const;
    void Previous() { m_index = wrap(m_index - 1); }
    void Next() { m_index = wrap(m_index + 1); }

    // What the text view shows: a blank line, the title centred in a line of that many
    // columns, a blank line and the text.
    static QString Format(const DailyTip& tip, int columnsPerLine);

private:
    int wrap(int index) const;

    QList<DailyTip> m_tips;
    int m_index;
};
