#pragma once
// What the .xls helper program writes to its standard output: "XLSC", then one frame per
// cell and a last frame that ends the reply. A frame is a tag byte, the length of its
// payload (32 bits, little-endian) and the payload:
//   'C'  row and column (32 bits each), then the cell's text in UTF-8
//   'E'  the number of 'C' frames before it: the sheet was read
//   'R'  one byte, 1 damaged or 2 protected by a password: the file was refused
// The program that started the helper takes nothing from a reply that is not complete and
// well formed.
#include "SheetCells.h"
#include "XlsSheetReader.h"

#include <QByteArray>

class XlsReaderReply
{
public:
    static QByteArray Encode(const SheetCells& cells);
    // For a result other than Read.
    static QByteArray EncodeRefusal(XlsReadResult result);
    // False when the bytes are not one complete reply; `cells` is set only for Read.
    static bool Decode(const QByteArray& bytes, XlsReadResult* result, SheetCells* cells);
};
