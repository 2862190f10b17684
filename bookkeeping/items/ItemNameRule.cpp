#include "bookkeeping/ItemNameRule.h"

namespace ItemNameRule {

bool IsValid(const QString& name)
{
    if (name.isEmpty() || name.size() > MaxLength)
        return false;
    for (const QChar c : name) {
        if (c.isSpace() || c == QLatin1Char('[') || c == QLatin1Char(']'))
            return false;
    }
    return true;
}

} // namespace ItemNameRule
