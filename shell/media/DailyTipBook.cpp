/*
 * Keeps one index into the tip list and passes each change through wrap(), so it is a valid
 * position, or -1 for an empty list.
 */
#include "DailyTipBook.h"

DailyTipBook::DailyTipBook(QList<DailyTip> tips, int index) : m_tips(std::move(tips))
{
    m_index = wrap(index);
}

// With 5 tips, -1 % 5 is -1 in C++, which adding 5 turns into 4; an index of 5 gives 0.
int DailyTipBook::wrap(int index) const
{
    const int count = Count();
    if (count == 0)
        return -1;
    // Kept within the list, so paging back from the first tip lands on the last.
    return ((index % count) + count) % count;
}

int DailyTipBook::Position() const
{
    return m_index;
}

const DailyTip* DailyTipBook::Current() const
{
    const int at = Position();
    return at < 0 ? nullptr : &m_tips[at];
}

QString DailyTipBook::Format(const DailyTip& tip, int columnsPerLine)
{
    QString text = QStringLiteral("\r\n");
    const int length = int(tip.title.size());
    if (length < columnsPerLine) {
        // A title of 10 in 40 columns gets 15 - 2 = 13 spaces; one of 38 gets none, as 1 - 2 is
        // negative.
        const int pad = (columnsPerLine - length) / 2 - 2;
        if (pad > 0)
            text += QString(pad, QLatin1Char(' '));
    }
    text += tip.title + QStringLiteral("\r\n\r\n") + tip.text;
    return text;
}
