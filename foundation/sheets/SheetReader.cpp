#include "SheetReader.h"

#include "XlsReaderProcess.h"
#include "XlsxSheetReader.h"

#include <QFile>
#include <cmath>

bool ReadFirstSheet(const QString& path, SheetCells* cells, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("文件不存在或不能读取");
        return false;
    }
    const QByteArray magic = file.read(8);
    file.close();
    if (magic.startsWith("PK\x03\x04"))
        return ReadXlsxFirstSheet(path, cells, error);
    if (magic == QByteArray::fromHex("d0cf11e0a1b11ae1"))
        return XlsReaderProcess().Read(path, cells, error);
    if (error)
        *error = QStringLiteral("文件不是Excel电子表格");
    return false;
}

QString SheetNumberText(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString();
    if (decimals >= 0)
        return QString::number(value, 'f', qMin(decimals, 15));
    if (value == std::trunc(value))
        return QString::number(value, 'f', 0);
    return QString::number(value, 'g', 15);
}
