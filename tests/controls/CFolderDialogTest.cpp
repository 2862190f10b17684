/*
 * Runs a folder dialog in three ways: modally with a timer acting as the user, shown without a
 * modal loop so that its signals can be fired directly, and with scripted answers and no window.
 * DoModal() returns 1 for a chosen folder and 2 for a cancelled one; after a cancel
 * GetFolderPath() gives the start folder again.
 */
#include "controls/dialogs/CFolderDialog.h"
#include "controls/dialogs/SystemDialogScript.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

TEST(CFolderDialogTest, ShortensLongPathsForTheStatusLine)
{
    const QString p35 = QString(35, QLatin1Char('a'));
    EXPECT_EQ(CFolderDialog::ShortenPath(p35), p35);
    // The limit is 35 characters: one more and the text becomes the first 35 plus three dots, 38
    // in all. The Chinese path below has 6 + 40 = 46 and is cut the same way, counted in
    // characters and not in bytes.
    EXPECT_EQ(CFolderDialog::ShortenPath(p35 + QStringLiteral("b")), p35 + QStringLiteral("..."));
    EXPECT_EQ(CFolderDialog::ShortenPath(QString()), QString());
    const QString chinese = QStringLiteral("/家/备份/") + QString(40, QChar(0x6587));
    EXPECT_EQ(CFolderDialog::ShortenPath(chinese).size(), 38);
}

TEST(CFolderDialogTest, ChoosingAFolderReturnsItsPath)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("备份")));
    const QString target = QDir(root.path()).filePath(QStringLiteral("备份"));
    CFolderDialog dialog(root.path());
    dialog.SetTitle(QStringLiteral("请选择数据库的备份文件夹"));
    QString statusWhileOpen;
    // DoModal() blocks, so the timer is set before it; with a delay of 0 it fires once the
    // dialog's event loop runs.
    QTimer::singleShot(0, &dialog, [&] {
        statusWhileOpen = dialog.StatusText();
        dialog.Browser()->selectFile(target);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog.Browser(), "accept");
    });
    ASSERT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(dialog.GetFolderPath(), QDir::toNativeSeparators(target));
    EXPECT_EQ(statusWhileOpen, CFolderDialog::ShortenPath(root.path()));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("title"))->text(), QStringLiteral("请选择数据库的备份文件夹"));
}

TEST(CFolderDialogTest, CancelKeepsTheStartFolderEvenAfterBrowsing)
{
    QTemporaryDir root;
    const QString missing = QDir(root.path()).filePath(QStringLiteral("没有这个文件夹"));
    CFolderDialog dialog(missing);
    QTimer::singleShot(0, &dialog, [&] {
        dialog.Browser()->setDirectory(root.path());
        // Setting the directory from code is not the same as a user entering it, so the signal is
        // emitted by hand.
        emit dialog.Browser()->directoryEntered(root.path());
        dialog.Browser()->reject();
    });
    EXPECT_EQ(dialog.DoModal(), 2);
    EXPECT_EQ(dialog.GetFolderPath(), missing);
}

TEST(CFolderDialogTest, StatusLineFollowsTheSelection)
{
    QTemporaryDir root;
    CFolderDialog dialog;
    dialog.show();
    emit dialog.Browser()->currentChanged(root.path());
    EXPECT_EQ(dialog.GetFolderPath(), QDir::toNativeSeparators(root.path()));
    EXPECT_EQ(dialog.StatusText(), CFolderDialog::ShortenPath(QDir::toNativeSeparators(root.path())));
    // A selection that is not a folder on disk has no path.
    emit dialog.Browser()->currentChanged(QDir(root.path()).filePath(QStringLiteral("x.txt")));
    EXPECT_TRUE(dialog.GetFolderPath().isEmpty());
    dialog.hide();
}

TEST(CFolderDialogTest, AScriptAnswersWithoutAWindow)
{
    // The script is not passed to the dialog, so it has to exist before DoModal() runs. Its
    // answers are used up in the order they are queued, one for each DoModal().
    SystemDialogScript script;
    script.chooseFolder(QStringLiteral("/music"));
    script.cancel();
    CFolderDialog dialog(QStringLiteral("/start"));
    dialog.SetTitle(QStringLiteral("请选择有音乐的文件夹"));
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(dialog.GetFolderPath(), QStringLiteral("/music"));
    EXPECT_EQ(script.last().kind, SystemDialogKind::Folder);
    EXPECT_EQ(script.last().title, QStringLiteral("请选择有音乐的文件夹"));
    EXPECT_EQ(script.last().path, QStringLiteral("/start"));
    EXPECT_EQ(dialog.DoModal(), 2);
    // The cancelled run drops /music, the result of the run before.
    EXPECT_EQ(dialog.GetFolderPath(), QStringLiteral("/start"));
    // A file answer is not a folder: the dialog is cancelled.
    script.chooseFile(QStringLiteral("/a.jpg"));
    EXPECT_EQ(dialog.DoModal(), 2);
    EXPECT_EQ(script.mismatched(), 1);
}
