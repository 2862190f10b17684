#pragma once
// One diary page as the panel holds it: its key, day, category, weather, author and the text
// restored from its stored form.
#include "foundation/calendar/DateTime.h"

#include <QString>

struct DiaryPage
{
    int logNo = -1; // -1: not saved yet
    CDateTime date;
    int classId = -1;
    int weatherId = -1;
    int personNo = 0;
    QString text;
};
