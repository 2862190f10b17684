#pragma once
// One user's row of the user table: who the user is and how the program looks for them.
#include "ThemeColors.h"

#include <QString>

struct UserSettingsRow
{
    int personNo = 0;
    QString name;
    QString passwordForm; // the stored form, never the password
    int level = 1;        // 0 administrator
    int state = 0;        // 0 normal, 1 frozen
    QString workMusic;    // the music folder
    QString welcomeWord;
    QString welcomePicture;
    int colorType = 0;    // 0 the user's own colours, 1 to 4 built-in schemes
    int fontType = 0;     // font size index 0 to 2
    int addressShare = 0;
    int eventShare = 0;
    int logShare = 0;
    int noteBookShare = 0;
    int voucherInput = 0; // 1 is the professional entry mode, no longer supported
    int displayMode = 0;
    ThemeColors customColors; // as stored; 0 = not set

    bool isAdministrator() const { return level == 0; }
    bool isFrozen() const { return state == 1; }
};
