#pragma once
// The import of a spreadsheet's first sheet (.xlsx or .xls) as rows of texts.
#include <QList>
#include <QStringList>

class QWidget;

// The header row and the data rows (see ImportSheetRows). A file that cannot be read is
// reported with its reason and gives no rows.
QList<QStringList> ImportExcelSheet(const QString& file, QWidget* parent = nullptr);
