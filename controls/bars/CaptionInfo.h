#pragma once
// What the current panel shows in the caption bar: a title, a subtitle and an optional link
// that runs one of the panel's commands.
#include <QString>

struct CaptionInfo
{
    QString title;
    QString subtitle;
    QString text; // the link's caption, shown only when id is not 0
    int id = 0;   // the command the link sends; 0 = no link

    bool operator==(const CaptionInfo&) const = default;
};
