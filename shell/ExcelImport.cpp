/*
 * Reads the cells of a workbook and hands them to ImportSheetRows; a workbook that is not ready is
 * reported with its path and the reason, and gives an empty list.
 */
#include "ExcelImport.h"

#include "CExcelWrapper.h"
#include "controls/OwnMessageBox.h"
#include "foundation/SheetImport.h"
#include "foundation/StringTable.h"

#include <QDir>

QList<QStringList> ImportExcelSheet(const QString& file, QWidget* parent)
{
    const CExcelWrapper sheet(file);
    if (!sheet.IsReady()) {
        OwnMessageBox(LoadStringText(27004).arg(QDir::toNativeSeparators(file), sheet.ErrorText()), QString(),
                      MB_OK | MB_ICONINFORMATION, parent);
        return {};
    }
    return ImportSheetRows(sheet.Cells());
}
