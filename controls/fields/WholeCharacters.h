#pragma once
// The one limit on what may be typed into a line edit. QLineEdit's own limit counts UTF-16
// units, so a character beyond the Basic Multilingual Plane (an emoji, a rare CJK character)
// typed or pasted at the limit keeps only its first half, which the database refuses; and it
// cuts the text the program sets. This limit counts characters, lets only whole ones in on
// typing, paste and drop, keeps the selection, and shows a text the program sets whole however
// long it is: such a text is refused when the dialog takes it (TakeLimitedText), never cut.
#include "foundation/text/WholeText.h"

class QLineEdit;
class QString;
class QWidget;

// From now on the user can bring at most maxCharacters characters into the edit, and only
// whole ones (0: whole ones, no count). Replaces any limit set before; an edit's validator
// set before keeps its say.
void LimitWholeCharacters(QLineEdit* edit, int maxCharacters);
// The limit given by LimitWholeCharacters; 0 for none.
int CharacterLimit(const QLineEdit* edit);
// The edit's text when it fits its limit. A longer one (set by the program) is refused: a
// message in `dialog`, the focus in the edit with its text selected, and false.
bool TakeLimitedText(QWidget* dialog, QLineEdit* edit, QString* text);
