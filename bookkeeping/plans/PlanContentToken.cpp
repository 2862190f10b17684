/*
 * Supplies the date tokens and inserts them into a plan's content within a character limit.
 */
#include "bookkeeping/PlanContentToken.h"

#include "foundation/text/WholeText.h"

namespace PlanContentToken {

QString TokenOf(int choice)
{
    static const char* const tokens[] = {"<Y>", "<M>", "<D>", "<W>"};
    return choice >= 0 && choice < 4 ? QString::fromLatin1(tokens[choice]) : QString();
}

bool Insert(QString& content, int position, const QString& token, int limit, int* caret)
{
    // With a limit of 100, a content of 97 characters still takes a token and one of 98 does not.
    if (limit - CharacterCount(content) < TokenLength)
        return false;
    position = qBound(0, position, int(content.size()));
    content.insert(position, token);
    if (caret)
        *caret = position + int(token.size());
    return true;
}

} // namespace PlanContentToken
