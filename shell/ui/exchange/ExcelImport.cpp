/*
 * Reads the file through CExcelWrapper and turns its cells into rows with ImportSheetRows; an
 * unreadable file ends in a message box and an empty list.
 */
#include "ExcelImport.h"

#include "CExcelWrapper.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/sheets/SheetImport.h"
#include "foundation/text/StringTable.h"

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
