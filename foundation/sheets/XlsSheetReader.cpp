#include "XlsSheetReader.h"

#include "SheetReader.h"

#include <QFile>
#include <freexl.h>

namespace {
class FreeXlHandle
{
public:
    explicit FreeXlHandle(const QString& path)
    {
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

bool ReadXlsFirstSheet(const QString& path, SheetCells* cells, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    FreeXlHandle xls(path);
    if (!xls.get())
        return fail(QStringLiteral("电子表格文件已损坏"));
    unsigned int protectedFlag = 0;
    if (freexl_get_info(xls.get(), FREEXL_BIFF_PASSWORD, &protectedFlag) == FREEXL_OK
        && protectedFlag == FREEXL_BIFF_OBFUSCATED)
        return fail(QStringLiteral("电子表格文件有密码保护"));
    unsigned int lastRow = 0;
    unsigned short lastColumn = 0;
    if (freexl_select_active_worksheet(xls.get(), 0) != FREEXL_OK
        || freexl_worksheet_dimensions(xls.get(), &lastRow, &lastColumn) != FREEXL_OK)
        return fail(QStringLiteral("电子表格文件已损坏"));

    SheetCells result;
    // FreeXL gives the row and column counts of the used area.
    for (unsigned int r = 0; r < lastRow; ++r) {
        for (unsigned short c = 0; c < lastColumn; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(xls.get(), r, c, &value) != FREEXL_OK)
                return fail(QStringLiteral("电子表格文件已损坏"));
            QString text;
            switch (value.type) {
            case FREEXL_CELL_INT:
                text = QString::number(value.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                text = SheetNumberText(value.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                text = QString::fromUtf8(value.value.text_value);
                break;
            default:
                break;
            }
            result.set(int(r), int(c), text);
        }
    }
    *cells = std::move(result);
    return true;
}
