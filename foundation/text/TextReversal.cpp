#include "TextReversal.h"

void ReverseString(QString& text)
{
    // Reversed, a low surrogate before a high one would become a valid character: such text
    // stays as typed, so that the check before storing sees what the user gave.
    if (!text.isValidUtf16())
        return;
    QString out;
    out.reserve(text.size());
    qsizetype i = text.size();
    while (i > 0) {
        --i;
        if (i > 0 && text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate()) {
            out += text.at(i - 1);
            out += text.at(i);
            --i;
        } else {
            out += text.at(i);
        }
    }
    text = out;
}

void ReverseQuoteString(QString& text)
{
    ReverseString(text);
}

void ReverseStringA(QString& text)
{
    ReverseString(text);
}

void ReverseQuoteStringA(QString& text)
{
    ReverseString(text);
}
