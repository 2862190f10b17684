/*
 * Works out export progress as whole percentages, in 64-bit arithmetic so that 100 times a large
 * count cannot overflow.
 */
#include "ExportCadence.h"

#include <QRegularExpression>

int ExportCadence::ListRowPosition(int row, int rows)
{
    if (rows <= 0 || row < 0 || row >= rows)
        return -1;
    // With 250 rows the divisor is 2: row 3 gives -1, row 4 gives 1.
    if (rows >= 100 && row % (rows / 100) != 0)
        return -1;
    return int(qint64(100) * row / rows);
}

QStringList ExportCadence::TextParagraphs(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r?\n"));
    return text.split(lineBreak);
}

int ExportCadence::TextStepPosition(int step, int paragraphs)
{
    // Three paragraphs make 4 steps: step 0 gives 25, step 3 gives 100.
    const int steps = qMax(paragraphs, 1) + 1;
    return int(qint64(100) * qBound(0, step + 1, steps) / steps);
}
