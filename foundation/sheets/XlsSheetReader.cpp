/*
 * Reads the first worksheet of an .xls file into SheetCells, as text. The file must pass
 * XlsFileCheck before FreeXL opens it; then the password flag is looked at, the sheet selected and
 * its used area walked cell by cell. The caller's cells are replaced only when the whole walk
 * succeeds, so a refusal leaves them as they were.
 */
#include "XlsSheetReader.h"

#include "SheetReader.h"
#include "XlsFileCheck.h"

#include <QFile>
#include <freexl.h>

namespace {
// Owns the FreeXL handle, so every early return closes it. A null get() means that opening failed.
class FreeXlHandle
{
public:
    explicit FreeXlHandle(const QString& path)
    {
        // A failed open may still leave a handle behind, so it is closed here, which also resets
        // it to null.
        if (freexl_open(QFile::encodeName(path).constData(), &m_handle) != FREEXL_OK)
            close();
    }
    ~FreeXlHandle() { close(); }
    FreeXlHandle(const FreeXlHandle&) = delete;
    FreeXlHandle& operator=(const FreeXlHandle&) = delete;

    const void* get() const { return m_handle; }

private:
    void close()
    {
        if (m_handle)
            freexl_close(m_handle);
        m_handle = nullptr;
    }
    const void* m_handle = nullptr;
};
} // namespace

XlsReadResult ReadXlsFirstSheet(const QString& path, SheetCells* cells)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !XlsFileCheck::IsSound(file.readAll()))
        return XlsReadResult::Damaged;
    // The check read the file through Qt; FreeXL opens it again by its path.
    file.close();
    FreeXlHandle xls(path);
    if (!xls.get())
        return XlsReadResult::Damaged;
    // If the flag can't be queried, reading goes on and the later calls decide.
    unsigned int protectedFlag = 0;
    if (freexl_get_info(xls.get(), FREEXL_BIFF_PASSWORD, &protectedFlag) == FREEXL_OK
        && protectedFlag == FREEXL_BIFF_OBFUSCATED)
        return XlsReadResult::Protected;
    unsigned int lastRow = 0;
    unsigned short lastColumn = 0;
    if (freexl_select_active_worksheet(xls.get(), 0) != FREEXL_OK
        || freexl_worksheet_dimensions(xls.get(), &lastRow, &lastColumn) != FREEXL_OK)
        return XlsReadResult::Damaged;

    SheetCells result;
    // FreeXL gives the row and column counts of the used area; a damaged sheet may declare
    // 2^31 rows of no column.
    if (lastColumn == 0)
        lastRow = 0;
    // Keeps r within the rows SheetCells takes and bounds the loop whatever the sheet declares.
    lastRow = qMin<unsigned int>(lastRow, SheetCells::MaxRows);
    for (unsigned int r = 0; r < lastRow; ++r) {
        for (unsigned short c = 0; c < lastColumn; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(xls.get(), r, c, &value) != FREEXL_OK)
                return XlsReadResult::Damaged;
            QString text;
            switch (value.type) {
            case FREEXL_CELL_INT:
                text = QString::number(value.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                text = SheetNumberText(value.value.double_value);
                break;
            // FreeXL hands dates and times over as text already, so they need no conversion from
            // serial numbers. The text belongs to the handle; fromUtf8 copies it.
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                text = QString::fromUtf8(value.value.text_value);
                break;
            // Empty cells and other types leave the text empty, and the test below then stores
            // nothing for them.
            default:
                break;
            }
            if (!text.isEmpty())
                result.set(int(r), int(c), text);
        }
    }
    *cells = std::move(result);
    return XlsReadResult::Read;
}

// Read has no reason to give and yields an empty string. XlsReaderProcess also uses the Damaged
// text when the helper itself fails.
QString XlsReadResultText(XlsReadResult result)
{
    switch (result) {
    case XlsReadResult::Read:
        break;
    case XlsReadResult::Damaged:
        return QStringLiteral("电子表格文件已损坏");
    case XlsReadResult::Protected:
        return QStringLiteral("电子表格文件有密码保护");
    }
    return QString();
}
