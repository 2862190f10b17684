#pragma once
// A line edit's length limit counts UTF-16 units: a paste or a typed character cut at the
// limit can leave half of a character beyond the Basic Multilingual Plane (an emoji, a rare
// CJK character), which the database refuses. This keeps only whole characters.
class QLineEdit;
class QString;

// The text without unpaired surrogates.
QString WithWholeCharacters(const QString& text);
// From now on, whatever the edit is given keeps only whole characters.
void KeepWholeCharacters(QLineEdit* edit);
