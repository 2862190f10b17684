#pragma once
// The one check of typed text against the columns it goes into, used by every store before it
// writes: lengths in characters (an emoji is one), as the dialogs limit them.
#include <QString>
#include <initializer_list>

struct TextLimit
{
    QString text;
    int maxCharacters = 0; // 0: no limit
    QString caption; // the field's name as the user reads it
};

// True when every text fits. Otherwise the first that does not is refused in the user's words
// through the data layer's plain message, and nothing may be written.
bool TextsFit(std::initializer_list<TextLimit> limits);
