#pragma once
// Character units of the editor's text. A character is one code point (a surrogate pair stays
// whole); a line break is the pair CR LF and is stepped over as one unit.
#include <QString>
#include <QStringView>

namespace TextUnits {
inline constexpr char16_t CR = u'\r';
inline constexpr char16_t LF = u'\n';
inline constexpr char16_t IdeographicSpace = u'\u3000';

// Columns the character takes on screen: two above U+00FF, else one. Length limits count the
// same way, as the program always measured its text in bytes of the Chinese code page.
int CharColumns(char32_t c);
// The text's length counted as above.
int NarrowLength(QStringView text);
// Code units of the character at pos (2 for a whole surrogate pair, else 1; 0 at the end).
qsizetype UnitLength(QStringView text, qsizetype pos);
char32_t CodePointAt(QStringView text, qsizetype pos);
// The position after the character at pos; CR LF counts as one step.
qsizetype NextPos(QStringView text, qsizetype pos);
// The position of the character before pos; CR LF counts as one step.
qsizetype PrevPos(QStringView text, qsizetype pos);
// A position never splits a surrogate pair or a CR LF pair: moves such a position back.
qsizetype SnapBack(QStringView text, qsizetype pos);
// Every lone CR and lone LF becomes CR LF, the editor's line break.
QString NormalizeBreaks(QStringView text);
} // namespace TextUnits
