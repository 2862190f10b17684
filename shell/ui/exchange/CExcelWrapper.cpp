/*
 * Collects a sheet in memory and writes it in one go, or holds the first sheet read from an
 * existing file; the constructor decides which, and m_opened keeps the two modes apart.
 * SetCellText and SetMergedTitle only fill containers, and a later call for the same cell replaces
 * the earlier one. SaveAs lets writeWorkbook build the .xlsx at a temporary path and commits it
 * only when that succeeded. Rows and columns count from 0 throughout.
 */
#include "CExcelWrapper.h"

#include "foundation/text/ConstTexts.h"
#include "foundation/db/FileReplacement.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/sheets/SheetReader.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <xlsxwriter.h>

namespace {
constexpr int TitleFontSize = 16;
constexpr int CellFontSize = 10;

// The workbook's formats by what they show; libxlsxwriter owns them.
class FormatCache
{
public:
    explicit FormatCache(lxw_workbook* workbook)
        : m_workbook(workbook), m_face(MapFontFace(ConstText::FontSong).toUtf8())
    {
    }

    // Gives one shared format for each combination of alignment, title flag and number format, and
    // adds it to the workbook on first use. Without this, 1000 rows of 5 columns would add 5000
    // formats instead of a handful.
    lxw_format* get(int align, bool title, const QString& numberFormat)
    {
        // The number format goes in last, so a percent sign in it cannot be taken for a
        // placeholder: a right-aligned ordinary cell with "0.00%" gets the key "4/0/0.00%".
        const QString key = QStringLiteral("%1/%2/%3").arg(align).arg(title).arg(numberFormat);
        if (lxw_format* f = m_formats.value(key))
            return f;
        lxw_format* f = workbook_add_format(m_workbook);
        format_set_font_name(f, m_face.constData());
        format_set_font_size(f, title ? TitleFontSize : CellFontSize);
        if (title) {
            // libxlsxwriter keeps the horizontal and the vertical alignment apart, so the second
            // call adds to the first. A title ignores align.
            format_set_align(f, LXW_ALIGN_CENTER);
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        } else if (align == CExcelWrapper::AlignLeft) {
            format_set_align(f, LXW_ALIGN_LEFT);
        } else if (align == CExcelWrapper::AlignCenter) {
            format_set_align(f, LXW_ALIGN_CENTER);
        } else if (align == CExcelWrapper::AlignRight) {
            format_set_align(f, LXW_ALIGN_RIGHT);
        }
        const QByteArray code = numberFormat.toUtf8();
        if (!code.isEmpty())
            format_set_num_format(f, code.constData());
        m_formats.insert(key, f);
        return f;
    }

private:
    lxw_workbook* m_workbook;
    QByteArray m_face;
    QHash<QString, lxw_format*> m_formats;
};

QString WriteFailure(lxw_error code, int row, int column)
{
    if (code == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
        return QStringLiteral("单元格%1的内容超过32767个字符").arg(SheetCells::CellRef(row, column));
    return QStringLiteral("写入单元格%1失败").arg(SheetCells::CellRef(row, column));
}
} // namespace

CExcelWrapper::CExcelWrapper()
    : m_ready(true)
{
}

// m_opened is set even when reading fails, so a wrapper that is not ready still refuses changes
// and saving.
CExcelWrapper::CExcelWrapper(const QString& file)
    : m_opened(true)
{
    m_ready = ReadFirstSheet(file, &m_read, &m_error);
}

CExcelWrapper::~CExcelWrapper() = default;

QString CExcelWrapper::GetCellRef(int row, int column)
{
    return SheetCells::CellRef(row, column);
}

QString CExcelWrapper::GetCellText(int row, int column) const
{
    if (m_opened)
        return m_read.text(row, column);
    // QMap::value gives a default Cell for a position never set, so the text is then empty and no
    // entry is added.
    return m_cells.value(key(row, column)).text;
}

bool CExcelWrapper::IsPlainNumber(const QString& text, int* decimals)
{
    // The trailing percent sign is ruled out before NumberValue runs: "12.5%" gives false and
    // leaves decimals untouched.
    return !text.endsWith(u'%') && CellKind::Numbers(CellKind::AsShown).NumberValue(text, nullptr, decimals);
}

void CExcelWrapper::SetCellText(int row, int column, const QString& text, int horizontalAlign, int columnWidth,
                                const CellKind& kind)
{
    // An empty reference means a position outside the sheet. Letting it into m_cells would make
    // the write call fail later, and with it the whole save.
    if (m_opened || GetCellRef(row, column).isEmpty())
        return;
    Cell cell;
    cell.text = text;
    cell.align = horizontalAlign;
    // A number is tried first and a date only when the kind reads no number; a text that is
    // neither stays a string.
    if (const std::optional<double> value = kind.NumberValue(text, &cell.format)) {
        cell.number = true;
        cell.value = *value;
    } else if (const std::optional<QDateTime> moment = kind.DateValue(text)) {
        // The spreadsheet counts days from 1899-12-30.
        static const qint64 dayZero = QDate(1899, 12, 30).toJulianDay();
        cell.number = true;
        // Whole days plus the elapsed part of the day: 2000-01-01 18:00 is day 36526 plus 64800000
        // / 86400000, stored as 36526.75.
        cell.value = double(moment->date().toJulianDay() - dayZero)
                     + moment->time().msecsSinceStartOfDay() / 86400000.0;
        cell.format = kind.DateSheetFormat();
    }
    m_cells.insert(key(row, column), cell);
    // A width of 0 keeps one set earlier, so a caller can set the widths first and then fill the
    // cells with 0.
    if (columnWidth > 0)
        m_columnWidths.insert(column, columnWidth);
}

void CExcelWrapper::SetMergedTitle(int firstRow, int lastRow, int firstColumn, int lastColumn, const QString& text,
                                   int rowHeight)
{
    if (m_opened || firstRow < 0 || lastRow < 0 || firstColumn < 0 || lastColumn < 0
        || firstRow >= SheetCells::MaxRows || firstColumn >= SheetCells::MaxColumns)
        return;
    // The starts were checked above and only the ends are cut, so all four values now lie inside
    // the sheet.
    lastRow = qMin(lastRow, SheetCells::MaxRows - 1);
    lastColumn = qMin(lastColumn, SheetCells::MaxColumns - 1);
    // The corners may come in either order: rows 3 to 1 are stored as 1 to 3, which contains() and
    // the height loop rely on.
    const Merge merge{qMin(firstRow, lastRow), qMax(firstRow, lastRow), qMin(firstColumn, lastColumn),
                      qMax(firstColumn, lastColumn)};
    // libxlsxwriter refuses to merge a single cell, so such a title is kept only in m_cells and
    // written like an ordinary cell.
    if (merge.firstRow != merge.lastRow || merge.firstColumn != merge.lastColumn)
        m_merges.append(merge);
    Cell cell;
    cell.text = text;
    cell.title = true;
    m_cells.insert(key(merge.firstRow, merge.firstColumn), cell);
    for (int r = merge.firstRow; r <= merge.lastRow; ++r)
        m_rowHeights.insert(r, rowHeight);
}

bool CExcelWrapper::SaveAs(const QString& path, QString* error)
{
    if (m_opened) {
        if (error)
            *error = QStringLiteral("打开的文件不能另存");
        return false;
    }
    FileReplacement file(path);
    if (!file.Begin(error))
        return false;
    if (!writeWorkbook(file.TempPath(), error))
        return false;
    // The workbook must be closed before this point, since libxlsxwriter assembles the file in
    // workbook_close. writeWorkbook has done so when it returns true.
    return file.Commit(error);
}

bool CExcelWrapper::writeWorkbook(const QString& file, QString* error) const
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    lxw_workbook* workbook = workbook_new(QFile::encodeName(file).constData());
    if (!workbook)
        return fail(QStringLiteral("不能创建电子表格文件"));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    FormatCache formats(workbook);
    // From here on a failure clears ok instead of returning: the loops then stop, but control
    // still reaches workbook_close, which also frees the workbook with its sheets and formats.
    bool ok = sheet != nullptr;
    QString why = QStringLiteral("不能创建电子表格文件");

    for (auto it = m_columnWidths.cbegin(); ok && it != m_columnWidths.cend(); ++it)
        ok = worksheet_set_column(sheet, lxw_col_t(it.key()), lxw_col_t(it.key()), it.value(), nullptr) == LXW_NO_ERROR;
    for (auto it = m_rowHeights.cbegin(); ok && it != m_rowHeights.cend(); ++it)
        ok = worksheet_set_row(sheet, lxw_row_t(it.key()), it.value(), nullptr) == LXW_NO_ERROR;
    for (const Merge& m : m_merges) {
        if (!ok)
            break;
        const Cell title = m_cells.value(key(m.firstRow, m.firstColumn));
        const lxw_error rc = worksheet_merge_range(sheet, lxw_row_t(m.firstRow), lxw_col_t(m.firstColumn),
                                                   lxw_row_t(m.lastRow), lxw_col_t(m.lastColumn),
                                                   title.text.toUtf8().constData(),
                                                   formats.get(title.align, title.title, QString()));
        if (rc != LXW_NO_ERROR) {
            ok = false;
            why = WriteFailure(rc, m.firstRow, m.firstColumn);
        }
    }
    for (auto it = m_cells.cbegin(); ok && it != m_cells.cend(); ++it) {
        // Undoes key(): the row sits in the upper 32 bits and the column in the lower, so row 2,
        // column 3 is 2 * 2^32 + 3. The map's order therefore runs row by row.
        const int row = int(it.key() >> 32);
        const int column = int(it.key() & 0xFFFFFFFF);
        // The merge has already written its text and its blank cells; writing one of them again
        // would replace that content.
        if (std::any_of(m_merges.cbegin(), m_merges.cend(), [&](const Merge& m) { return m.contains(row, column); }))
            continue;
        const Cell& cell = it.value();
        // A text cell asks for no number format, whatever its format field holds, and so shares
        // the plain format of its alignment.
        lxw_format* format = formats.get(cell.align, cell.title, cell.number ? cell.format : QString());
        const lxw_error rc = cell.number
                                 ? worksheet_write_number(sheet, lxw_row_t(row), lxw_col_t(column), cell.value,
                                                          format)
                                 : worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column),
                                                          cell.text.toUtf8().constData(), format);
        if (rc != LXW_NO_ERROR) {
            ok = false;
            why = WriteFailure(rc, row, column);
        }
    }
    const lxw_error closed = workbook_close(workbook);
    // The earlier failure is reported before that of closing, because it can name the cell.
    if (!ok)
        return fail(why);
    if (closed != LXW_NO_ERROR)
        return fail(QStringLiteral("电子表格文件保存失败"));
    return true;
}
