/*
 * Checks a coloured scrolling container from two sides: keys pressed in a child edit must leave
 * its scroll origin alone, and its colour must reach both its own pixels and the palette its
 * children inherit.
 */
#include "controls/pictures/CColorWnd.h"

#include "foundation/text/ConstTexts.h"
#include "foundation/paint/QtColor.h"
#include "foundation/paint/SystemColors.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

TEST(CColorWnd, HomeInAChildEditMovesItsCaretNotTheContainer)
{
    CColorWnd wnd;
    wnd.resize(200, 100);
    wnd.show();
    wnd.SetScrollSizes(0, QSize(200, 1000));
    wnd.SetBkColor(RGB(240, 250, 255));
    auto* edit = new QLineEdit(QStringLiteral("北京市海淀区"), &wnd);
    edit->setGeometry(10, 10, 150, 24);
    edit->show();
    wnd.ScrollTo(2, 200);
    // Read back after ScrollTo, so the final comparison holds for whatever origin the container
    // settled on.
    const QPoint before = wnd.GetScrollOrigin();
    edit->setFocus();
    // With the caret at 3 of 6, Home has to move it to 0 and End to 6 to pass.
    edit->setCursorPosition(3);

    QTest::keyClick(edit, Qt::Key_Home);
    EXPECT_EQ(edit->cursorPosition(), 0);
    QTest::keyClick(edit, Qt::Key_Down); // the edit ignores it; the container must too
    QTest::keyClick(edit, Qt::Key_End);
    EXPECT_EQ(edit->cursorPosition(), int(edit->text().size()));
    EXPECT_EQ(wnd.GetScrollOrigin(), before);
}

TEST(CColorWnd, PaintsItsColourAndHandsItToChildren)
{
    CColorWnd wnd;
    wnd.resize(50, 50);
    EXPECT_EQ(wnd.grab().toImage().pixelColor(25, 25), ToQColor(CachedSystemColors().controlFace));
    wnd.SetBkColor(RGB(10, 200, 30));
    EXPECT_EQ(wnd.grab().toImage().pixelColor(25, 25), QColor(10, 200, 30));
    EXPECT_EQ(wnd.palette().color(QPalette::Window), QColor(10, 200, 30));
}
