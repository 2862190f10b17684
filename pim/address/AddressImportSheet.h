#pragma once
// The rows an address-book import reads from a spreadsheet: row 0 the captions, every
// further row one person, each row as wide as the header.
#include <QString>
#include <vector>

class SheetCells;

using ImportSheet = std::vector<std::vector<QString>>;

// The header reaches to its last caption, so an empty caption between two others does not
// cut the columns after it; rows run to the last one holding anything, empty rows kept so
// that row i is the sheet's row i + 1. False, with the reason, when a column holds data but
// no caption.
bool BuildImportSheet(const SheetCells& cells, ImportSheet* sheet, QString* error);

// "B" for column 1: how the sheet names a column in messages.
QString ImportColumnLetters(int column);
// The refusal of a column that holds data under no caption.
QString UncaptionedColumnMessage(int column);
