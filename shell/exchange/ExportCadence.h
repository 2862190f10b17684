#pragma once
// When an export moves its progress bar, and where to: lists by rows, texts by paragraphs.
#include <QString>
#include <QStringList>

namespace ExportCadence {
// The position after row `row` (from 0) of a list of `rows`: after every row of a list with
// fewer than 100 rows, else after every row whose index is a multiple of rows / 100. -1 when
// the bar stays.
int ListRowPosition(int row, int rows);
// A text's paragraphs, cut at CR LF and at a bare LF.
QStringList TextParagraphs(const QString& text);
// A text of `paragraphs` paragraphs is exported in paragraphs + 1 steps: the heading (step 0)
// and each paragraph k (from 1). The position after a step.
int TextStepPosition(int step, int paragraphs);
} // namespace ExportCadence
