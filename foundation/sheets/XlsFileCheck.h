#pragma once
// Whether an .xls file keeps to the bounds that FreeXL 1.0.6 relies on without checking them:
// the compound file's FAT, directory and stream chains lie inside the file, and the workbook
// stream's records hold the strings they announce. FreeXL reads past its own buffers on a file
// that breaks one of them, so such a file is refused as damaged before FreeXL sees it.
#include <QByteArray>

class XlsFileCheck
{
public:
    static bool IsSound(const QByteArray& file);
};
