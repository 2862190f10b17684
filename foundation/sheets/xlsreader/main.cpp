// XlsReader: reads the first sheet of the .xls file named by its one argument and writes the
// cells, or why the file was refused, to standard output (XlsReaderReply). It runs as a
// process of its own because FreeXL may fail badly on a damaged file; the program that
// started it then reports the file as damaged.
#include "foundation/sheets/XlsReaderReply.h"
#include "foundation/sheets/XlsSheetReader.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    SheetCells cells;
    const XlsReadResult result = ReadXlsFirstSheet(QFile::decodeName(argv[1]), &cells);
    const QByteArray reply =
        result == XlsReadResult::Read ? XlsReaderReply::Encode(cells) : XlsReaderReply::EncodeRefusal(result);
    if (std::fwrite(reply.constData(), 1, size_t(reply.size()), stdout) != size_t(reply.size())
        || std::fflush(stdout) != 0)
        return 1;
    return 0;
}
