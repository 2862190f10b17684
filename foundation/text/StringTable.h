#pragma once
// Texts shown to the user that the program refers to by number.
// They live in resources/strings/*.tsv: one "number<TAB>text" a line, "\n" and "\t" escaped.
#include <QString>

// The text under the number; an empty text when there is none.
QString LoadStringText(int id);
bool HasStringText(int id);
