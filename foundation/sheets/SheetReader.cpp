/*
 * Opens a spreadsheet, picks the reader by the file's first bytes and checks the extent of what
 * comes back. Compound files are first searched for the mark of password protection. The number
 * formatting here gives cell values as text.
 */
#include "SheetReader.h"

#include "XlsReaderProcess.h"
#include "XlsxSheetReader.h"

#include <QFile>
#include <cmath>

bool ReadFirstSheet(const QString& path, SheetCells* cells, QString* error, const SheetReadControl* control)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("文件不存在或不能读取");
        return false;
    }
    const QByteArray magic = file.read(8);
    bool read = false;
    if (magic.startsWith("PK\x03\x04")) {
        file.close();
        read = ReadXlsxFirstSheet(path, cells, error, control);
    } else if (magic == QByteArray::fromHex("d0cf11e0a1b11ae1")) {
        // A workbook saved with a password is an .xlsx wrapped in a compound file that holds
        // the stream "EncryptedPackage"; its name stands in the compound file's directory.
        file.seek(0);
        // UTF-16 little-endian, 16 characters in 32 bytes; the length is given because the zero
        // bytes would otherwise end the text.
        const QByteArray name = QByteArray("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32);
        bool encrypted = false;
        QByteArray tail;
        while (!encrypted && !file.atEnd()) {
            const QByteArray block = tail + file.read(1024 * 1024);
            encrypted = block.contains(name);
            // Carries the last 32 bytes into the next block, so a name split across two blocks is
            // still found.
            tail = block.right(name.size());
        }
        file.close();
        if (encrypted) {
            if (error)
                *error = QStringLiteral("电子表格文件有密码保护");
            return false;
        }
        read = XlsReaderProcess().Read(path, cells, error, control);
    } else {
        if (error)
            *error = QStringLiteral("文件不是Excel电子表格");
        return false;
    }
    // Few cells can still span too much: one in the last row and fourth column makes 1,048,576 x 4
    // = 4,194,304, over the limit.
    if (read && !cells->WithinImportArea()) {
        *cells = SheetCells();
        if (error)
            *error = SheetTooLargeText();
        return false;
    }
    return read;
}

QString SheetTooLargeText()
{
    return QStringLiteral("电子表格中的数据范围太大，无法导入。");
}

QString SheetNumberText(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString();
    if (decimals >= 0)
        return QString::number(value, 'f', qMin(decimals, 15));
    // Whole numbers are handled apart because the general form below would write 1e15 with an
    // exponent.
    if (value == std::trunc(value))
        return QString::number(value, 'f', 0);
    // Fifteen digits hide binary rounding: 0.1 + 0.2 gives "0.3".
    return QString::number(value, 'g', 15);
}
