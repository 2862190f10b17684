#pragma once
// Measures and paints one item of an owner-drawn menu: flat items in the menu colours, a
// highlighted item framed in navy, a drawn tick, etched separators, engraved greyed text
// and the accelerator right-aligned. Plain logic, painted into any QPainter.
#include "foundation/ColorRef.h"

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

enum class MenuItemKind { Command, Separator, SubMenu };
// Top-level items (of a menu bar) are centred and have no check column.
enum class MenuLevel { TopLevel, PopUp };

struct MenuItemState
{
    bool selected = false;
    bool checked = false;
    bool greyed = false;
};

struct MenuColors
{
    COLORREF text = 0x000000;
    COLORREF back = 0;
    COLORREF highlight = 0;
};

class MenuItemPainter
{
public:
    static constexpr int SeparatorHeight = 8;
    static constexpr int ItemHeight = 20;
    static constexpr int CheckColumnWidth = 16;
    static constexpr int AcceleratorMargin = 15;
    // Room on each side of a menu-bar title, as the system's menu bar leaves it: titles do not
    // touch, and a glyph that reaches past its advance (the ")") stays inside the highlight.
    static constexpr int TopLevelPadding = 6;
    // Room after a caption without accelerator, between caption and accelerator, and for a
    // sub-menu's arrow: no text touches the menu's edge.
    static constexpr int TextMargin = 10;
    static constexpr int AcceleratorGap = 16;
    static constexpr int ArrowColumn = 14;
    static constexpr COLORREF FrameNavy = 0x800000;
    static constexpr COLORREF EngravedGrey = 0x808080;

    explicit MenuItemPainter(const QFont& font);
    const QFont& font() const { return m_font; }

    // The item's size; a separator keeps the width it is given.
    QSize measure(const QString& text, MenuItemKind kind, MenuLevel level, int givenWidth = 0) const;

    struct TextParts
    {
        QString caption;
        QString accelerator;
    };
    // Split at the first tab: caption and accelerator.
    static TextParts split(const QString& text);
    static QRect captionRect(const QRect& item, MenuLevel level);
    static QRect acceleratorRect(const QRect& item);
    // Where a pop-up item's caption may stand: right of the check column, left of the
    // accelerator or the sub-menu's arrow, clear of the edge.
    QRect captionBox(const QRect& item, const QString& text, MenuItemKind kind, MenuLevel level) const;
    // The caption as it is drawn: the mnemonic's "&" taken out.
    static QString shownCaption(const QString& caption);

    void paint(QPainter& painter, const QRect& item, const QString& text, MenuItemKind kind, MenuLevel level,
               const MenuItemState& state, const MenuColors& colors) const;

private:
    QFont m_font;
};
