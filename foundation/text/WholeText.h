#pragma once
// Counting a text as its reader does: a character beyond the Basic Multilingual Plane (an
// emoji, a rare CJK character) is one character, though it takes two UTF-16 units.
#include <QString>

// Whether a whole pair of surrogates (one character) starts at index i.
bool IsPairAt(const QString& text, qsizetype i);
int CharacterCount(const QString& text);
// The text without unpaired surrogates.
QString WithWholeCharacters(const QString& text);
// False when the text holds half of a character (an unpaired surrogate).
bool HasOnlyWholeCharacters(const QString& text);
// The refusal of a text longer than its field allows, in the user's words.
QString TextTooLongMessage(const QString& caption, int maxCharacters, int characters);
