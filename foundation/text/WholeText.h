#pragma once
// Counting a text as its reader does: a character beyond the Basic Multilingual Plane (an
// emoji, a rare CJK character) is one character, though it takes two UTF-16 units.
#include <QString>

int CharacterCount(const QString& text);
// False when the text holds half of a character (an unpaired surrogate).
bool HasOnlyWholeCharacters(const QString& text);
// The refusal of a text longer than its field allows, in the user's words.
QString TextTooLongMessage(const QString& caption, int maxCharacters, int characters);
