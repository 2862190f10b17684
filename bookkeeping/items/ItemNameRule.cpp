#include "bookkeeping/ItemNameRule.h"

#include "foundation/text/WholeText.h"

namespace ItemNameRule {

bool IsValid(const QString& name)
{
    // Characters, not UTF-16 units; half of a character is no name at all.
    if (name.isEmpty() || CharacterCount(name) > MaxLength || !HasOnlyWholeCharacters(name))
        return false;
    for (const QChar c : name) {
        if (c.isSpace() || c == QLatin1Char('[') || c == QLatin1Char(']'))
            return false;
    }
    return true;
}

} // namespace ItemNameRule
