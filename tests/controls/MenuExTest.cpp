/*
 * Tests the drawing of menu items pixel by pixel, and the conversion of real Qt menus to the
 * custom style. The painter tests measure an item or draw it into an image, then look for dark
 * columns or exact colours at known places. The conversion tests build menus, hand them to a
 * converter and compare style pointers to see which menus are converted, whether they share one
 * style and when they get the application's style back. Converted menus must keep their actions'
 * states, data and submenus.
 */
#include "controls/bars/MenuEx.h"
#include "controls/bars/MenuItemPainter.h"

#include "foundation/paint/FontMapping.h"

#include "support/Screenshot.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// RGB stores red in the lowest byte while qRgb stores it in the third, so the painter has to
// convert. The uneven 250, 180, 50 would show a swap of red and blue in the pixel checks.
const MenuColors Colors{0x000000, RGB(240, 240, 240), RGB(250, 180, 50)};

// Draws one item with a new painter over the whole of a fresh image, so no state carries over
// between calls.
QImage paintItem(const QString& text, MenuItemKind kind, MenuLevel level, const MenuItemState& state,
                 QSize size = QSize(200, 20))
{
    QImage image(size, QImage::Format_ARGB32);
    // Magenta differs from the colours the tests expect, so an unpainted pixel fails an exact
    // check. Its qGray value is 127, so inkColumns does not take it for ink.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    MenuItemPainter(DefaultGuiFont()).paint(painter, QRect(QPoint(0, 0), size), text, kind, level, state, Colors);
    return image;
}

// The columns holding a pixel darker than mid-grey.
QPair<int, int> inkColumns(const QImage& image, int from, int to)
{
    // -1 stays in both values when the range holds no ink, which is how a test recognises an empty
    // area.
    int first = -1;
    int last = -1;
    // Columns are scanned from left to right and to is excluded, so the first hit fixes the left
    // edge and later hits only move the right one.
    for (int x = from; x < to; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 100) {
                if (first < 0)
                    first = x;
                last = x;
            }
    return {first, last};
}

// Needs an exact match, so blended edge pixels do not count. The area must lie inside the image;
// QRect's right and bottom are inclusive, hence the <= in both loops.
bool hasColour(const QImage& image, const QRect& area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}
} // namespace

TEST(MenuItemPainter, ItemSizes)
{
    const MenuItemPainter painter(DefaultGuiFont());
    const QString text = QStringLiteral("用户首页(&H)\tCtrl+H");
    const QSize popUp = painter.measure(text, MenuItemKind::Command, MenuLevel::PopUp);
    const QSize top = painter.measure(QStringLiteral("文件(&F)"), MenuItemKind::Command, MenuLevel::TopLevel);
    EXPECT_EQ(popUp.height(), 20);
    EXPECT_EQ(top.height(), 20);
    const QFontMetrics metrics(DefaultGuiFont());
    // The marker & takes no width: the title measures as "文件(F)" plus the padding on both sides.
    EXPECT_EQ(top.width(), metrics.horizontalAdvance(QStringLiteral("文件(F)")) + 2 * MenuItemPainter::TopLevelPadding);
    // The check column, the caption, a gap, the accelerator and its margin: nothing overlaps.
    EXPECT_GE(popUp.width(), 16 + metrics.horizontalAdvance(QStringLiteral("用户首页(H)")) + MenuItemPainter::AcceleratorGap
                                 + metrics.horizontalAdvance(QStringLiteral("Ctrl+H")) + MenuItemPainter::AcceleratorMargin);
    // An item that opens a submenu has no accelerator; its width is the check column of 16, the
    // caption, a margin and the arrow's column.
    EXPECT_EQ(painter.measure(QStringLiteral("最近使用"), MenuItemKind::SubMenu, MenuLevel::PopUp).width(),
              16 + metrics.horizontalAdvance(QStringLiteral("最近使用")) + MenuItemPainter::TextMargin
                  + MenuItemPainter::ArrowColumn);
    // A separator has no text to measure, so it takes the width passed in, 77, and a fixed height
    // of 8.
    EXPECT_EQ(painter.measure(QString(), MenuItemKind::Separator, MenuLevel::PopUp, 77), QSize(77, 8));
}

TEST(MenuItemPainter, CaptionAfterTheCheckColumnAndAcceleratorRightAligned)
{
    const QImage image = paintItem(QStringLiteral("用户首页(&H)\tCtrl+H"), MenuItemKind::Command, MenuLevel::PopUp, {});
    // The caption is searched for below column 100 and the accelerator from 120 on, so neither can
    // be mistaken for the other.
    const auto caption = inkColumns(image, 0, 100);
    EXPECT_GE(caption.first, 16);
    EXPECT_LE(caption.first, 18);
    const auto accelerator = inkColumns(image, 120, 200);
    // The accelerator's ink must end in columns 182 to 185; the slack of 3 allows for blank space
    // inside the last glyph.
    EXPECT_LE(accelerator.second, 200 - 15);
    EXPECT_GE(accelerator.second, 200 - 15 - 3);
    EXPECT_EQ(image.pixel(0, 0), qRgb(240, 240, 240));
    // Not checked: the check column stays empty.
    EXPECT_EQ(inkColumns(image, 0, 16).first, -1);
}

TEST(MenuItemPainter, GreyedCheckedItemHasAGreyTickAndEngravedText)
{
    const QImage image = paintItem(QStringLiteral("显示工具栏"), MenuItemKind::Command, MenuLevel::PopUp,
                                   {.checked = true, .greyed = true});
    // This area spans x 5 to 12 and y 5 to 14, all left of the caption, so a grey pixel found
    // there belongs to the tick.
    EXPECT_TRUE(hasColour(image, QRect(5, 5, 8, 10), qRgb(0x80, 0x80, 0x80)));
    // No black anywhere means that neither the tick nor the caption was drawn in the enabled
    // colour.
    EXPECT_FALSE(hasColour(image, QRect(0, 0, 200, 20), qRgb(0, 0, 0)));
    // The background is 240 grey, so pure white in the text area can only come from the
    // engraving's light edge.
    EXPECT_TRUE(hasColour(image, QRect(16, 0, 100, 20), qRgb(255, 255, 255)));
    const QImage enabled = paintItem(QStringLiteral("显示工具栏"), MenuItemKind::Command, MenuLevel::PopUp,
                                     {.checked = true});
    // The tick: three strokes around the middle (10), from x 5 to 12.
    EXPECT_EQ(enabled.pixel(5, 8), qRgb(0, 0, 0));
    EXPECT_EQ(enabled.pixel(7, 12), qRgb(0, 0, 0));
    EXPECT_EQ(enabled.pixel(12, 5), qRgb(0, 0, 0));
}

TEST(MenuItemPainter, SelectedItemIsHighlightedInANavyFrame)
{
    const QImage image = paintItem(QStringLiteral("打开"), MenuItemKind::Command, MenuLevel::PopUp, {.selected = true});
    // The first and last pixels of the 200 x 20 image show that the frame reaches the item's outer
    // edge, while (3, 3) lies inside it.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0x80));
    EXPECT_EQ(image.pixel(199, 19), qRgb(0, 0, 0x80));
    EXPECT_EQ(image.pixel(3, 3), qRgb(250, 180, 50));
}

TEST(MenuItemPainter, SeparatorIsEtchedAndNeverHighlighted)
{
    // The selected state is passed on purpose: the top row must stay background instead of turning
    // navy.
    const QImage image = paintItem(QString(), MenuItemKind::Separator, MenuLevel::PopUp, {.selected = true}, {100, 8});
    // In the 8 pixel height the dark line lies on row 4 and the light one on row 5. Column 1 stays
    // background, so the line is inset from the edge.
    EXPECT_EQ(image.pixel(10, 4), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixel(10, 5), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(1, 4), qRgb(240, 240, 240));
    EXPECT_EQ(image.pixel(10, 0), qRgb(240, 240, 240));
}

TEST(MenuItemPainter, TopLevelCaptionIsCentred)
{
    const QImage image = paintItem(QStringLiteral("文件(&F)"), MenuItemKind::Command, MenuLevel::TopLevel, {}, {120, 20});
    const auto ink = inkColumns(image, 0, 120);
    // Compares the blank columns on both sides: ink from 40 to 80 leaves 40 on the left and 119 -
    // 80 = 39 on the right.
    EXPECT_NEAR(ink.first, 119 - ink.second, 3);
}

// A title drawn at the size it asks for keeps clear of the highlight's frame on both sides.
TEST(MenuItemPainter, TopLevelTitleFitsInsideItsHighlight)
{
    const MenuItemPainter painter(DefaultGuiFont());
    for (const QString& text : {QStringLiteral("用户(&U)"), QStringLiteral("帮助(&H)"), QStringLiteral("理财(&F)")}) {
        const QSize size = painter.measure(text, MenuItemKind::Command, MenuLevel::TopLevel);
        const QImage image = paintItem(text, MenuItemKind::Command, MenuLevel::TopLevel, {}, size);
        const auto ink = inkColumns(image, 0, size.width());
        // Columns 0 and 1 must be free of ink, and likewise the last two, because width - 3 is the
        // last column allowed.
        EXPECT_GE(ink.first, 2) << text.toStdString();
        EXPECT_LE(ink.second, size.width() - 3) << text.toStdString();
    }
}

TEST(MenuEx, ConvertsMenusAndKeepsTheirItemsStates)
{
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("文件(&F)"));
    QAction* home = file->addAction(QStringLiteral("用户首页(&H)\tCtrl+H"));
    home->setData(32850);
    file->addSeparator();
    QAction* toolbar = file->addAction(QStringLiteral("工具栏"));
    toolbar->setCheckable(true);
    toolbar->setChecked(true);
    toolbar->setEnabled(false);
    QMenu* recent = file->addMenu(QStringLiteral("最近使用"));
    recent->addAction(QStringLiteral("一月"));

    // Declared after window, so it is destroyed first, while the converted menus still exist.
    CMenuEx menus;
    menus.ConvertMenu(window.menuBar());
    menus.SetMenuBackground(window.menuBar(), RGB(230, 236, 245), RGB(250, 180, 50));
    // Equal pointers show that one style object serves the menu, its submenu and the bar:
    // converting the bar reaches nested menus too.
    EXPECT_EQ(file->style(), recent->style());
    EXPECT_EQ(window.menuBar()->style(), file->style());
    EXPECT_NE(file->style(), QApplication::style());
    EXPECT_TRUE(menus.isTopLevelMenu(window.menuBar()));
    EXPECT_FALSE(menus.isTopLevelMenu(file));
    EXPECT_TRUE(toolbar->isChecked());
    EXPECT_FALSE(toolbar->isEnabled());
    EXPECT_EQ(home->data().toInt(), 32850);
    // The actions stand in the order they were added: home, separator, toolbar, recent.
    EXPECT_EQ(file->actions()[3]->menu(), recent);

    window.show();
    file->popup(window.mapToGlobal(QPoint(10, 10)));
    // The geometry and pixel checks below need a popup that is laid out and on screen, so the test
    // stops here if it is not.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    EXPECT_EQ(file->actionGeometry(home).height(), 20);
    EXPECT_EQ(file->actionGeometry(file->actions()[1]).height(), 8);
    EXPECT_EQ(window.menuBar()->actionGeometry(file->menuAction()).height(), 20);
    // Putting the highlight on home leaves the toolbar item in the plain background set above.
    file->setActiveAction(home);
    const QImage shot = file->grab().toImage();
    // Holds as long as the caption ends before the item's centre; a longer one could put ink on
    // this pixel.
    EXPECT_EQ(shot.pixel(file->actionGeometry(toolbar).center()), qRgb(230, 236, 245));
    EXPECT_FALSE(saveScreenshot(file, QStringLiteral("menu_theme")).isEmpty());
    file->hide();

    menus.FreeItems();
    EXPECT_EQ(file->style(), QApplication::style());
}

TEST(MenuEx, PopupConversionAddsAndDestructionRestores)
{
    // Both popups are declared outside the inner block, so they outlive the converter and can be
    // checked after its destruction.
    QMenu first;
    first.addAction(QStringLiteral("复制"));
    QMenu second;
    second.addAction(QStringLiteral("粘贴"));
    {
        CMenuEx menus;
        menus.ConvertPopupMenu(&first);
        menus.ConvertPopupMenu(&second);
        // Converting a second popup adds to the set: the first keeps the shared style.
        EXPECT_EQ(first.style(), second.style());
        EXPECT_FALSE(menus.isTopLevelMenu(&first));
        // Declared after menus, so it is destroyed before it; the converter's destructor therefore
        // runs when one of its converted menus is already gone.
        QMenu root;
        QMenu* sub = root.addMenu(QStringLiteral("编辑"));
        menus.ConvertMenu(&root);
        EXPECT_TRUE(menus.isTopLevelMenu(&root));
        EXPECT_FALSE(menus.isTopLevelMenu(sub));
        // A new conversion replaced the earlier ones.
        EXPECT_EQ(first.style(), QApplication::style());
        // Converted again so that the destructor has a living menu to give its style back to.
        menus.ConvertPopupMenu(&first);
    }
    EXPECT_EQ(first.style(), QApplication::style());
}
