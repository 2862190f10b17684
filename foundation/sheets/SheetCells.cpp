/*
 * Holds a sheet sparsely in a hash whose 64-bit key packs the row above the column, so blank cells
 * take no entry. Setting and reading ignore positions outside the sheet, which keeps each stored
 * key within its limits. The two reference functions convert between 0-based positions and letters
 * with a 1-based row.
 */
#include "SheetCells.h"

#include <algorithm>

void SheetCells::set(int row, int column, const QString& text)
{
    if (row < 0 || row >= MaxRows || column < 0 || column >= MaxColumns)
        return;
    if (text.isEmpty())
        m_cells.remove(key(row, column));
    else
        m_cells.insert(key(row, column), text);
}

QString SheetCells::text(int row, int column) const
{
    if (row < 0 || row >= MaxRows || column < 0 || column >= MaxColumns)
        return QString();
    return m_cells.value(key(row, column));
}

int SheetCells::rowCount() const
{
    int count = 0;
    // The hash is unordered, so finding the last row takes a pass over all keys.
    for (auto it = m_cells.keyBegin(); it != m_cells.keyEnd(); ++it)
        count = std::max(count, int(*it >> 32) + 1);
    return count;
}

int SheetCells::columnCount() const
{
    int count = 0;
    for (auto it = m_cells.keyBegin(); it != m_cells.keyEnd(); ++it)
        count = std::max(count, int(quint32(*it)) + 1);
    return count;
}

QString SheetCells::CellRef(int row, int column)
{
    if (row < 0 || row >= MaxRows || column < 0 || column >= MaxColumns)
        return QString();
    // Bijective base 26: A..Z, AA..ZZ, AAA..XFD.
    QString letters;
    // Taking 1 off before each step leaves no zero digit: column 27 gives n = 28, then B, then n =
    // 1 and A, so "AB".
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters + QString::number(row + 1);
}

bool SheetCells::ParseCellRef(QStringView ref, int* row, int* column)
{
    qsizetype i = 0;
    qint64 col = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i) {
        const char16_t c = ref[i].toUpper().unicode();
        if (c < u'A' || c > u'Z')
            return false;
        col = col * 26 + (c - u'A' + 1);
        // Tested after each letter, so a long run of letters cannot overflow the sum.
        if (col > MaxColumns)
            return false;
    }
    if (i == 0 || i == ref.size())
        return false;
    bool ok = false;
    const qint64 r = ref.mid(i).toLongLong(&ok);
    // The digit test refuses "A+1", whose sign the number conversion accepts.
    if (!ok || r < 1 || r > MaxRows || !ref[i].isDigit())
        return false;
    if (row)
        *row = int(r - 1);
    if (column)
        *column = int(col - 1);
    return true;
}
