#pragma once
// One drawn button of a button strip: a push button, a check box, an undrawn check kind or a
// text link. The flags keep the layout the stored records have always had.
#include <QRect>
#include <QString>

enum ExButtonKind { ExButtonPush = 0, ExButtonCheck = 1, ExButtonHiddenCheck = 2, ExButtonLink = 3 };

struct ExButton
{
    static constexpr unsigned CreatedFlags = 0x1 | 0x2;
    static constexpr unsigned PlacedFlag = 0x4; // scroll strip: drawn in the body layer
    static constexpr unsigned PressedFlag = 0x10;
    static constexpr unsigned HoveredFlag = 0x20;
    static constexpr unsigned CheckedFlag = 0x400;

    unsigned id = 0;
    QString text;
    QRect rect;
    unsigned flags = 0;

    int kind() const { return int((flags >> 8) & 3); }
    bool isCheckKind() const { return kind() == ExButtonCheck || kind() == ExButtonHiddenCheck; }
    bool isPlaced() const { return flags & PlacedFlag; }
    bool isPressed() const { return flags & PressedFlag; }
    bool isHovered() const { return flags & HoveredFlag; }
    bool isChecked() const { return flags & CheckedFlag; }
};

// A rectangle given by its edges, right and bottom exclusive; an inverted one is empty.
inline QRect RectFromEdges(int left, int top, int right, int bottom)
{
    return QRect(left, top, qMax(0, right - left), qMax(0, bottom - top));
}
