/*
 * Checks the texts in the order given and stops at the first one too long, so the user sees one
 * message at most.
 */
#include "TextLimits.h"

#include "PlainMessage.h"
#include "foundation/text/WholeText.h"

bool TextsFit(std::initializer_list<TextLimit> limits)
{
    for (const TextLimit& limit : limits) {
        const int characters = CharacterCount(limit.text);
        if (limit.maxCharacters > 0 && characters > limit.maxCharacters) {
            ShowPlainMessage(TextTooLongMessage(limit.caption, limit.maxCharacters, characters));
            return false;
        }
    }
    return true;
}
