#pragma once
// How an owner-drawn button looks in a state: colours, border and where icon and caption go.
// Plain logic, painted into any QPainter.
#include "foundation/ColorRef.h"

#include <QIcon>
#include <QRect>
#include <QString>
#include <array>

class QPainter;

enum ButtonColorIndex {
    BtnColorBackHover = 0, // background while hovered or pressed
    BtnColorTextHover = 1, // caption while hovered or pressed
    BtnColorBackRest = 2,  // background at rest
    BtnColorTextRest = 3,  // caption at rest and while focused
    BtnColorBackFocus = 4, // background while focused, neither hovered nor pressed
    BtnColorTextFocus = 5, // kept; no state paints with it
    BtnColorCount = 6
};

using ButtonColors = std::array<COLORREF, BtnColorCount>;

struct ButtonLook
{
    bool hover = false;
    bool pressed = false; // held down, or checked in check-box mode
    bool focused = false;
    bool disabled = false;
    bool checkBox = false;
};

enum class ButtonBorder { None, Raised, Sunken };

class ButtonFace
{
public:
    static COLORREF backColor(const ButtonColors& colors, const ButtonLook& look);
    static COLORREF textColor(const ButtonColors& colors, const ButtonLook& look);
    static ButtonBorder border(const ButtonLook& look);
    // A pushed plain button moves its icon and caption one pixel right and down.
    static bool contentShifted(const ButtonLook& look) { return look.pressed && !look.checkBox; }

    struct Layout
    {
        QRect iconRect; // empty without an icon
        QRect textRect; // where the caption is centred
    };
    static Layout layout(const QRect& item, const QSize& iconSize, bool hasCaption, const ButtonLook& look);

    static void paintBackground(QPainter& painter, const QRect& item, const ButtonLook& look,
                                const ButtonColors& colors);
    // The one-pixel raised or sunken border, when the state has one.
    static void paintBorder(QPainter& painter, const QRect& item, const ButtonLook& look);
    // Icon and caption; a disabled caption is engraved.
    static void paintContent(QPainter& painter, const QRect& item, const ButtonLook& look, const ButtonColors& colors,
                             const QString& caption, const QIcon& icon, const QSize& iconSize);
    static void paint(QPainter& painter, const QRect& item, const ButtonLook& look, const ButtonColors& colors,
                      const QString& caption, const QIcon& icon, const QSize& iconSize);
};
