#pragma once
// What the font and background dialog lets the user change, from its option bits and the
// present choices, and how its preview places the picture.
#include <QString>

class FontImageRules
{
public:
    enum Option : unsigned {
        FontPart = 0x00001,      // font and colour buttons; sample text in the preview
        BackColor = 0x00010,     // a background colour may be chosen
        BackPicture = 0x00100,   // a background picture may be chosen
        PictureLayout = 0x01000, // display mode and transparency
        PictureScroll = 0x10000, // the picture may scroll with the scroll bar
        AllOptions = 0x11111
    };
    enum DisplayMode { Centred = 0, Stretched = 1, Tiled = 2 };

    struct Enabling
    {
        bool fontButtons = false;   // "字体" and "颜色"
        bool pictureCheck = false;  // "背景为图片"
        bool pictureButton = false; // "图片"
        bool layout = false;        // the display modes, the transparency label and slider
        bool scrollCheck = false;   // "背景随滚动条滚动"
        bool operator==(const Enabling&) const = default;
    };

    static Enabling Enable(unsigned options, bool picture, int displayMode);

    static int ClampTransparency(int transparency);
    // "透明度：70%"
    static QString TransparencyLabel(int transparency);
    // The placement the preview and the views use: the mode, plus 10 when it scrolls.
    static int Placement(int displayMode, bool scrolls);
    // The mode and the scroll flag of a stored placement; an unknown mode shows centred.
    static int ModeOf(int placement);
    static bool ScrollsOf(int placement);
};
