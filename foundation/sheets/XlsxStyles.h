#pragma once
// What the cell formats of a workbook's styles part show of a number, as far as reading texts
// needs: fixed decimals, dates and times. Bounded like the workbook's other parts: more number
// formats or cell formats than any spreadsheet program makes, or a format code longer than
// one allows, refuse the part; reading costs one pass over it.
#include "foundation/text/BoundedXmlReader.h"

#include <QByteArray>
#include <QList>
#include <QStringView>

struct NumberStyle
{
    int decimals = -1; // fixed places, -1 general
    bool date = false;
    bool time = false;
};

namespace XlsxStyles {
constexpr int MaxNumberFormats = 4096;
constexpr int MaxCellFormats = 65536;
constexpr int MaxFormatCodeChars = 1024;

// The styles of the cell formats, by their index; false when the part passes a bound or the
// read is stopped (`outcome` tells which). A part that is not well-formed gives the styles read
// before the fault, as a workbook read without them would.
bool Read(const QByteArray& xml, QList<NumberStyle>* styles, BoundedXmlReader::Interrupt cancelled = {},
          BoundedXmlReader::Outcome* outcome = nullptr);

// A format code ("0.00", "yyyy-mm-dd", "[红色]0.0" ...) and a built-in format by its number.
NumberStyle OfCode(QStringView code);
NumberStyle OfBuiltIn(int id);
} // namespace XlsxStyles
