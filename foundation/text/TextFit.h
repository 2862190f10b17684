#pragma once
// Text measured against the box it is drawn in: whether it fits, the text ended with "…" where
// it does not, and text broken into lines no wider than a box. The width of a text comes from
// the caller (a font's metrics), so layouts that know no font can use it too.
#include <QString>
#include <QStringList>
#include <functional>

using TextMeasure = std::function<int(const QString&)>;

inline const QString Ellipsis = QStringLiteral("…");

bool TextFits(const QString& text, int width, const TextMeasure& measure);

// The text as it is when it fits the width, else its longest beginning that fits with "…".
QString ElideToWidth(const QString& text, int width, const TextMeasure& measure);

// Lines no wider than the width, broken between two Chinese characters, at a space or before an
// opening bracket: never inside a run of letters or digits, inside brackets or before a closing
// mark. A piece wider than a whole line is broken where it must. "\n" breaks a line.
QStringList WrapToWidth(const QString& text, int width, const TextMeasure& measure);

// The wrapped lines that fit in maxLines; when text is left over, the last line shown ends
// with "…".
QStringList FitToLines(const QString& text, int width, int maxLines, const TextMeasure& measure);
