/*
 * The sort dialog lets the user pick a key and a direction, and these tests check what goes in and
 * what comes back. SetSortItems pairs the text of each row with a key. On opening, the row of the
 * current key is selected; button "1" takes the choice over into key and ascending, while "2"
 * leaves both as they were. DoModal blocks, so the steps on the open dialog are handed to
 * DialogScript beforehand.
 */
#include "controls/fields/CComboEx.h"
#include "controls/fields/CComboPopupWnd.h"
#include "controls/dialogs/CSort.h"
#include "controls/dialogs/DialogScript.h"

#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// A list whose first column is hidden offers its shown columns, keyed by column index.
void offerColumns(CSort& dialog)
{
    dialog.SetSortItems({QStringLiteral("日期"), QStringLiteral("金额"), QStringLiteral("摘要")}, {1, 2, 3});
}
} // namespace

TEST(CSortTest, PreselectsTheCurrentKeyAndReturnsTheChoice)
{
    CSort dialog;
    offerColumns(dialog);
    dialog.key = 2;
    dialog.ascending = false;
    DialogScript script;
    script.next([&](COwnDialog&) {
        // Key 2 sits in row 1, because the keys here start at 1 and the rows at 0.
        EXPECT_EQ(dialog.KeyList()->GetCurSel(), 1);
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("1034"))->isChecked());
        // Choose "摘要" by keys and sort ascending.
        QTest::keyClick(dialog.KeyList(), Qt::Key_Down);
        QWidget* popup = dialog.KeyList()->Popup();
        EXPECT_TRUE(popup->isVisible());
        // The first Down only opened the list on row 1. This one goes on to row 2, whose key is 3.
        QTest::keyClick(popup, Qt::Key_Down);
        const QRect listed(popup->mapToGlobal(QPoint(0, 0)), popup->size());
        const QRect window(dialog.mapToGlobal(QPoint(0, 0)), dialog.size());
        // The popup is a window of its own and is missing from dialog.grab(), so both are painted
        // into one image that spans their joint area on the screen. Subtracting the corner of that
        // area turns screen positions into image positions. This has to happen while the list is
        // still open, before Return.
        QImage image(window.united(listed).size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const QPoint origin = window.united(listed).topLeft();
        painter.drawPixmap(window.topLeft() - origin, dialog.grab());
        painter.drawPixmap(listed.topLeft() - origin, popup->grab());
        painter.end();
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        image.save(QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("sort_dialog_combo.png")));
        QTest::keyClick(popup, Qt::Key_Return);
        dialog.findChild<QRadioButton*>(QStringLiteral("1033"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
    ASSERT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(dialog.key, 3u);
    EXPECT_TRUE(dialog.ascending);
}

TEST(CSortTest, CancelLeavesKeyAndDirection)
{
    CSort dialog;
    offerColumns(dialog);
    dialog.key = 3;
    dialog.ascending = true;
    DialogScript script;
    script.next([&](COwnDialog&) {
        dialog.KeyList()->SetCurSel(0);
        dialog.findChild<QRadioButton*>(QStringLiteral("1034"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("2"))->click();
    });
    EXPECT_EQ(dialog.DoModal(), 2);
    EXPECT_EQ(dialog.key, 3u);
    EXPECT_TRUE(dialog.ascending);
}

TEST(CSortTest, AnUnknownKeyChoosesNoRowAndStays)
{
    CSort dialog;
    offerColumns(dialog);
    dialog.key = 9;
    DialogScript script;
    script.next([&](COwnDialog&) {
        // No row carries key 9, so nothing is selected, and accepting without a selection must not
        // overwrite the key.
        EXPECT_EQ(dialog.KeyList()->GetCurSel(), -1);
        dialog.findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(dialog.key, 9u);
}
