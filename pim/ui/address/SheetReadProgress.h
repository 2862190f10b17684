#pragma once
// Reads a spreadsheet's first sheet on a worker thread while a progress bar with "取消" shows,
// so that the window keeps painting however long the file takes. From the first moment to the
// end of the read no other input reaches the program, and what would delete the caller (a panel
// switch, an exit) waits until the read is over.
#include "foundation/sheets/SheetCells.h"

#include <QString>

class QWidget;

class SheetReadProgress
{
public:
    explicit SheetReadProgress(QWidget* parent) : m_parent(parent) {}

    // False with the reason, or with an empty reason when the user cancelled.
    bool Read(const QString& path, SheetCells* cells, QString* error);
    bool Cancelled() const { return m_cancelled; }

private:
    QWidget* m_parent;
    bool m_cancelled = false;
};
