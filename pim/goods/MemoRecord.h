#pragma once
// One memo of the notebook.
#include "foundation/calendar/DateTime.h"

#include <QString>

struct MemoRecord
{
    int noteBookNo = 0; // 0: not stored yet
    QString caption;
    QString content;
    CDateTime date;
    int important = 0; // 0 一般, 1 重要, 2 非常重要
    int classId = 0;
    QString className; // as read; empty when the category is gone
    int personNo = 0;  // the author
    CDateTime remindDate = CDateTime::Invalid(); // invalid: no reminder
};
