/*
 * Walks UTF-16 text by whole characters. The scanning functions ask IsPairAt at each index and
 * step over both halves of a pair, so a surrogate met outside one is unpaired: CharacterCount
 * counts it as one, WithWholeCharacters drops it and HasOnlyWholeCharacters fails.
 */
#include "WholeText.h"

bool IsPairAt(const QString& text, qsizetype i)
{
    return i + 1 < text.size() && text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate();
}

int CharacterCount(const QString& text)
{
    // An emoji between two letters is four units and counts as 3.
    int characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++characters)
        if (IsPairAt(text, i))
            ++i;
    return characters;
}

QString WithWholeCharacters(const QString& text)
{
    QString whole;
    whole.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsPairAt(text, i)) {
            whole += text.at(i);
            whole += text.at(++i);
        } else if (!text.at(i).isSurrogate()) {
            whole += text.at(i);
        }
    }
    return whole;
}

bool HasOnlyWholeCharacters(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsPairAt(text, i))
            ++i;
        else if (text.at(i).isSurrogate())
            return false;
    }
    return true;
}

QString TextTooLongMessage(const QString& caption, int maxCharacters, int characters)
{
    return QStringLiteral("“%1”最多只能有%2个字，现在有%3个字，没有保存。请改短后再试。")
        .arg(caption)
        .arg(maxCharacters)
        .arg(characters);
}
