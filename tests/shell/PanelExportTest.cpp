/*
 * Tests exporting a panel's list to a spreadsheet and its text to a document, from the file dialog
 * to opening the result. Scripted dialogs, message boxes and a scripted launcher supply the
 * answers and record what was asked, so they have to exist before the export is started.
 * Afterwards the tests read the written file, the folder and the recorded requests. The failure
 * cases take away file permissions for this thread and check that the old file survives. Further
 * tests cover the progress steps and the progress window alone.
 */
#include "shell/CCkCtrlWnd.h"

#include "ExportFiles.h"
#include "controls/lists/CListWnd.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/SystemDialogScript.h"
#include "shell/CExcelWrapper.h"
#include "shell/CExportProgress.h"
#include "shell/CMainFrameBase.h"
#include "shell/DesktopLauncher.h"
#include "shell/ExportCadence.h"
#include "shell/ExportRunner.h"
#include "support/Screenshot.h"
#include "support/TestFolders.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
// A module panel showing one list, as the module panels do.
class ListPanel : public CCkCtrlWnd
{
public:
    ListPanel()
    {
        list = new CListWnd;
        list->SetColumnCount(2, false, false);
        list->SetColumn(0, 120, QStringLiteral("物品"));
        list->SetColumn(1, 60, QStringLiteral("价格"), ListColumn::Right, true, ListColumn::Numeric);
        // The export puts a title and a heading row before the items, so row 0 here becomes sheet
        // row 2 and the third item row 4, counted from 0.
        for (const auto& [name, price] : {std::pair{"电视机", "3999.00"}, {"冰箱", "2500"}, {"茶几", "480.5"}}) {
            const int r = list->AddItem();
            list->SetItemText(r, 0, QString::fromUtf8(name));
            list->SetItemText(r, 1, QString::fromUtf8(price));
        }
    }
    bool OpenView(int command, bool) override
    {
        // Any command is accepted and shows the same list, so the tests can pick a number freely.
        SetCurrentCommand(command);
        SetContentWindows(list);
        return true;
    }
    QString GetCommandTitle(int) const override { return QStringLiteral("家庭物品"); }
    CListWnd* ExportedList() const override { return list; }

    CListWnd* list;
};

// While it lives, this thread checks file permissions as an ordinary user would, even when the
// tests run as root (capabilities are per thread).
class OrdinaryFileAccess
{
public:
    OrdinaryFileAccess()
    {
        // Version 3 of the interface spreads the capabilities over two 32-bit blocks, hence the
        // arrays of two. The pid 0 stands for the calling thread.
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        // When the current set cannot be read, m_active stays false and the destructor restores
        // nothing.
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        // The number selects block and bit: CAP_FOWNER is 3, so it is bit 3 of block 0. Only the
        // effective set is reduced. The permitted set stays whole, and without it the destructor
        // could not raise the capabilities again.
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        m_active = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~OrdinaryFileAccess()
    {
        if (m_active)
            syscall(SYS_capset, &m_header, m_saved);
    }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_active = false;
};

// Tries to create a file instead of reading the mode bits, because a privileged thread may write
// in spite of them. The probe is removed again, so later folder listings are not affected.
bool CanCreateIn(const QString& folder)
{
    QFile probe(QDir(folder).filePath(QStringLiteral(".probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.remove();
    return true;
}

// Finds the progress window among the top-level widgets, since the export creates it internally.
// Null means that none is visible.
CExportProgress* VisibleProgress()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* p = qobject_cast<CExportProgress*>(w); p && p->isVisible())
            return p;
    }
    return nullptr;
}

// Hidden entries are included so that a leftover temporary file with a leading dot is noticed too.
QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

class PanelExportTest : public ProgramTest
{
public:
    PanelExportTest() { panel.OpenView(33250, false); }
    ~PanelExportTest() override
    {
        QDir(folder.path()).removeRecursively();
    }

    // Puts plain text under the given name. As it is not a spreadsheet, comparing the bytes later
    // shows clearly whether an export has replaced the file.
    QString writeOld(const QString& name)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(oldBytes);
        return path;
    }

    QTemporaryDir folder;
    ListPanel panel;
    const QByteArray oldBytes = QByteArrayLiteral("旧的账目，不能丢");
};

struct FailureCase
{
    const char* name;
    // Runs after the old file is written and before the export. It returns a folder in which
    // creating files must now be impossible, or an empty string if there is nothing of that kind
    // to verify. Being a plain function pointer, it takes only lambdas without captures, so the
    // fixture is passed in.
    QString (*prepare)(PanelExportTest*, const QString& old);
    // Text that has to occur in the failure message.
    const char* reason;
};
} // namespace

TEST(ExportCadence, ListProgressEveryHundredthPartOrEveryRow)
{
    auto reported = [](int rows) {
        QList<int> at;
        for (int r = 0; r < rows; ++r) {
            // A negative position means that this row is not reported.
            if (ExportCadence::ListRowPosition(r, rows) >= 0)
                at << r;
        }
        return at;
    };
    // With 250 rows the step is 250 / 100 = 2 in whole numbers, so rows 0, 2, 4 up to 248 are
    // reported.
    QList<int> everySecond;
    for (int r = 0; r < 250; r += 2)
        everySecond << r;
    EXPECT_EQ(reported(250), everySecond);
    EXPECT_EQ(reported(99).size(), 99);
    EXPECT_TRUE(reported(0).isEmpty());
    // 248 * 100 / 250 = 99.2, cut to 99.
    EXPECT_EQ(ExportCadence::ListRowPosition(248, 250), 99);
    EXPECT_EQ(ExportCadence::ListRowPosition(98, 99), 98);
    // The step is 1000 / 100 = 10, which gives 100 reports.
    EXPECT_EQ(reported(1000).size(), 100);
}

TEST(ExportCadence, TextStepsFollowTheLineBreaks)
{
    auto positions = [](const QString& text) {
        const int paragraphs = int(ExportCadence::TextParagraphs(text).size());
        QList<int> at;
        // There is one step more than there are paragraphs, so k runs up to and including their
        // number. Two paragraphs make three steps at 33, 66 and 100.
        for (int k = 0; k <= paragraphs; ++k)
            at << ExportCadence::TextStepPosition(k, paragraphs);
        return at;
    };
    EXPECT_EQ(positions(QStringLiteral("一段")), (QList<int>{50, 100}));
    EXPECT_EQ(positions(QStringLiteral("一\r\n二")), (QList<int>{33, 66, 100}));
    EXPECT_EQ(positions(QStringLiteral("一\r\n二\n三\r\n四")), (QList<int>{20, 40, 60, 80, 100}));
    // The text is split at each line feed, and a carriage return directly before it is dropped.
    // One without a line feed stays in the text, and an empty line counts as a paragraph.
    EXPECT_EQ(ExportCadence::TextParagraphs(QStringLiteral("a\r\n\nb\r")), (QStringList{"a", "", "b\r"}));
}

TEST_F(PanelExportTest, ExportWritesTheFileShowsProgressAndOpensIt)
{
    const QString path = folder.filePath(QStringLiteral("物品.xlsx"));
    SystemDialogScript dialogs;
    dialogs.chooseSaveFile(path);
    LauncherScript launcher;
    MessageBoxScript boxes;
    QStringList states;
    // This callback is called in the middle of the export, the only moment at which the test can
    // see the progress window. It still has to fill the columns itself, or the sheet would lack
    // them.
    auto captions = [&](CExcelWrapper* s) {
        CExportProgress* progress = VisibleProgress();
        states << (progress ? progress->StateText() : QStringLiteral("none"));
        if (progress)
            states << progress->InfoText();
        panel.FillExportColumns(s, panel.list);
    };
    const bool written = ExportRunner(&panel).ExportList(*panel.list, QStringLiteral("家庭物品"), captions);
    ASSERT_TRUE(written);
    const QString info = "导出类型：Excel电子表格\n\n导出文件：" + QDir::toNativeSeparators(path);
    // Exactly two entries also prove that the callback ran once and found the window.
    EXPECT_EQ(states, (QStringList{"状    态：正在初始化接口", info}));
    EXPECT_EQ(VisibleProgress(), nullptr);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(dialogs.last().title, "请输入导出的文件名");
    EXPECT_EQ(dialogs.last().filter, "Excel电子表格 (*.xlsx)");
    ASSERT_EQ(launcher.requests().size(), 1);
    EXPECT_EQ(launcher.requests().first().url, QUrl::fromLocalFile(path));
    const CExcelWrapper read(path);
    EXPECT_EQ(read.GetCellText(0, 0), "家庭物品");
    EXPECT_EQ(read.GetCellText(1, 1), "价格");
    EXPECT_EQ(read.GetCellText(4, 1), "480.5");
    // Temporary files are usually readable by their owner alone, and that restriction must not
    // remain on the finished file.
    EXPECT_TRUE(QFile(path).permissions() & QFile::ReadOther) << "an ordinary file, not a private temporary one";
}

TEST_F(PanelExportTest, TextExportWritesTheDocumentAndOpensIt)
{
    SystemDialogScript dialogs;
    // The name is chosen without a suffix, and the result is expected under the same name with
    // .odt.
    dialogs.chooseSaveFile(folder.filePath(QStringLiteral("日记")));
    LauncherScript launcher;
    MessageBoxScript boxes;
    ASSERT_TRUE(panel.ExportToWord(QStringLiteral("日记"), QStringLiteral("作者：张三"), QStringLiteral("今天晴。")));
    const QString path = folder.filePath(QStringLiteral("日记.odt"));
    // Title, author and body are indented by four spaces, with an empty paragraph before the body.
    EXPECT_EQ(Joined(OdtParagraphs(path)), Joined(QStringList{"    日记", "    作者：张三", "", "    今天晴。"}));
    ASSERT_EQ(launcher.requests().size(), 1);
    EXPECT_EQ(launcher.requests().first().url, QUrl::fromLocalFile(path));
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(VisibleProgress(), nullptr);

    // Written, but nothing on this desktop opens it: said, and still a success.
    launcher.setSucceeds(false);
    dialogs.chooseSaveFile(folder.filePath(QStringLiteral("另一篇.odt")));
    boxes.answer(IDOK);
    EXPECT_TRUE(panel.ExportToWord(QStringLiteral("日记"), QString(), QString()));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("文件已导出，但没有能打开它的程序。")));
    // Empty author and body still produce their paragraphs, but without the indent.
    EXPECT_EQ(Joined(OdtParagraphs(folder.filePath(QStringLiteral("另一篇.odt")))),
              Joined(QStringList{"    日记", "", "", ""}));
}

TEST_F(PanelExportTest, ChoosingAnExistingFileAsksBeforeReplacingIt)
{
    const QString old = writeOld(QStringLiteral("账目.xlsx"));
    {
        SystemDialogScript dialogs;
        dialogs.chooseSaveFile(old);
        // The answer No leads back to the file dialog, so a second dialog answer is needed to end
        // the export. That makes two dialogs and one message box.
        dialogs.cancel();
        MessageBoxScript boxes;
        boxes.answer(IDNO);
        LauncherScript launcher;
        EXPECT_FALSE(panel.ExportListToExcel(panel.list, QStringLiteral("家庭物品")));
        EXPECT_EQ(dialogs.shown().size(), 2) << "No brings the dialog back";
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QDir::toNativeSeparators(old)));
        EXPECT_EQ(ReadWholeFile(old), oldBytes);
        EXPECT_TRUE(launcher.requests().isEmpty());
    }
    // The first set of scripts went out of scope above, so this part starts with empty records and
    // its counts are its own.
    SystemDialogScript dialogs;
    dialogs.chooseSaveFile(folder.filePath(QStringLiteral("账目")));
    MessageBoxScript boxes;
    boxes.answer(IDYES);
    LauncherScript launcher;
    EXPECT_TRUE(panel.ExportListToExcel(panel.list, QStringLiteral("家庭物品"))) << "the suffix is added";
    // The typed name has no suffix and matches no file. The question appears because the check is
    // made on the completed name.
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(CExcelWrapper(old).GetCellText(2, 0), "电视机");
    // The old file was replaced, and neither a file without suffix nor a temporary one is left
    // beside it.
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{"账目.xlsx"});
}

TEST_F(PanelExportTest, CancelEndsWithoutAnyMessage)
{
    SystemDialogScript dialogs;
    dialogs.cancel();
    MessageBoxScript boxes;
    LauncherScript launcher;
    EXPECT_FALSE(panel.ExportToWord(QStringLiteral("日记"), QString(), QStringLiteral("正文")));
    EXPECT_EQ(dialogs.last().filter, "Word文档 (*.odt)");
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(FolderEntries(folder.path()).isEmpty());
}

TEST_F(PanelExportTest, AFailedExportKeepsTheOldFileAndSaysWhy)
{
    const FailureCase cases[] = {
        {"read-only folder",
         [](PanelExportTest* t, const QString&) {
             // Without write permission no new file can be created in the folder. The old file
             // itself stays readable for the comparison.
             QFile::setPermissions(t->folder.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                         | QFile::ExeOther);
             return t->folder.path();
         },
         "不能在该文件夹中写入文件"},
        {"file of another user in a shared folder",
         [](PanelExportTest* t, const QString& old) {
             // Like /tmp: anybody may add files, only the owner may replace one.
             EXPECT_EQ(chown(QFile::encodeName(old).constData(), 65534, 65534), 0);
             // The folder has to change hands as well, because in a sticky folder its owner may
             // also replace the files of others.
             EXPECT_EQ(chown(QFile::encodeName(t->folder.path()).constData(), 65534, 65534), 0);
             // The leading 1 is the sticky bit. New files can still be created here, so the empty
             // result below leaves out the probe.
             EXPECT_EQ(chmod(QFile::encodeName(t->folder.path()).constData(), 01777), 0);
             return QString();
         },
         "原文件不能被替换"},
        {"cell too long",
         [](PanelExportTest* t, const QString&) {
             // 40000 characters exceed the limit of 32767. Item row 1 is sheet row 3 counted from
             // 0, which is A4 in the message. The list keeps this text afterwards, so a case put
             // behind this one would run into it as well.
             t->panel.list->SetItemText(1, 0, QString(40000, u'长'));
             return QString();
         },
         "单元格A4的内容超过32767个字符"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a new folder. This happens with full rights, since the
        // OrdinaryFileAccess of the previous pass ended with its loop body.
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString old = writeOld(QStringLiteral("账目.xlsx"));
        const QStringList before = FolderEntries(folder.path());
        const QString lockedFolder = c.prepare(this, old);
        // Created only after prepare, because changing owners needs the rights that are given up
        // here.
        OrdinaryFileAccess ordinary;
        // If the locked folder still accepts a file, the failure cannot be provoked. The skip
        // leaves the whole test, not just this case.
        if (!lockedFolder.isEmpty() && CanCreateIn(lockedFolder))
            GTEST_SKIP() << "this thread ignores file permissions";

        SystemDialogScript dialogs;
        dialogs.chooseSaveFile(old);
        MessageBoxScript boxes;
        // The first answer agrees to replace the old file, the second closes the failure message.
        // Hence two boxes are expected and the last one is the failure.
        boxes.answer(IDYES);
        boxes.answer(IDOK);
        LauncherScript launcher;
        EXPECT_FALSE(panel.ExportListToExcel(panel.list, QStringLiteral("家庭物品")));
        EXPECT_EQ(ReadWholeFile(old), oldBytes);
        EXPECT_EQ(FolderEntries(folder.path()), before) << "no temporary file left behind";
        EXPECT_EQ(VisibleProgress(), nullptr);
        EXPECT_TRUE(launcher.requests().isEmpty());
        ASSERT_EQ(boxes.shown().size(), 2);
        const ShownMessageBox failure = boxes.last();
        EXPECT_EQ(failure.caption, "操作错误");
        EXPECT_TRUE(failure.text.startsWith(QStringLiteral("数据导出失败。"))) << failure.text.toStdString();
        EXPECT_TRUE(failure.text.contains(QDir::toNativeSeparators(old)));
        EXPECT_TRUE(failure.text.contains(QString::fromUtf8(c.reason))) << failure.text.toStdString();
    }
}

TEST_F(PanelExportTest, TheExportCommandOfARunningFrameWritesTheCurrentList)
{
    CMainFrameBase frame;
    ListPanel* shown = nullptr;
    // The factory notes the raw pointer before the frame takes over the panel. It stays null until
    // the command makes the frame create one, which the assertion below relies on.
    frame.Modules().RegisterPanel(PanelKind::Goods, [&shown] {
        auto p = std::make_unique<ListPanel>();
        shown = p.get();
        return p;
    });
    frame.resize(900, 600);
    frame.show();
    frame.ResetHistory();
    frame.ExecuteCommand(33250);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(frame.CurrentPanel(), shown);

    const QString path = folder.filePath(QStringLiteral("家庭物品.xlsx"));
    SystemDialogScript dialogs;
    dialogs.chooseSaveFile(path);
    LauncherScript launcher;
    MessageBoxScript boxes;
    // The command goes to the frame, not to the panel, so this also covers the way from the frame
    // to the list of its current panel.
    frame.ExecuteCommand(CCkCtrlWnd::ExportCommand);
    ASSERT_EQ(launcher.requests().size(), 1);
    EXPECT_EQ(launcher.requests().first().url, QUrl::fromLocalFile(path));
    EXPECT_TRUE(boxes.shown().isEmpty());
    const CExcelWrapper read(path);
    EXPECT_EQ(read.GetCellText(0, 0), "家庭物品");
    EXPECT_EQ(read.GetCellText(1, 0), "物品");
    EXPECT_EQ(read.GetCellText(2, 1), "3999.00");
    // Widths in characters of half the interface font's height (12 pixels: 6).
    const QByteArray sheetXml = ReadZipPart(path, "xl/worksheets/sheet1.xml");
    // The column is 120 pixels wide: 120 / 6 = 20 characters, and 60 / 6 = 10 for the second. The
    // file adds a fraction starting with .7, and only this beginning is compared.
    EXPECT_TRUE(sheetXml.contains("<col min=\"1\" max=\"1\" width=\"20.7")) << sheetXml.left(600).toStdString();
    EXPECT_TRUE(sheetXml.contains("<col min=\"2\" max=\"2\" width=\"10.7"));
    frame.close();
}

TEST(ExportProgressWindow, ShowsTypeFileAndState)
{
    CExportProgress progress;
    progress.SetInfo(CExportProgress::Excel, QStringLiteral("/home/家/文档/2024年家庭账目.xlsx"));
    progress.ShowModeless();
    EXPECT_FALSE(progress.isModal());
    // Initialising and Saving are passed like percentages but select a text of their own.
    progress.SetProgress(CExportProgress::Initialising);
    EXPECT_EQ(progress.StateText(), "状    态：正在初始化接口");
    progress.SetProgress(40);
    EXPECT_EQ(progress.StateText(), "状    态：已经导出40%");
    EXPECT_EQ(progress.Position(), 40);
    EXPECT_EQ(progress.InfoText(),
              "导出类型：Excel电子表格\n\n导出文件：/home/家/文档/2024年家庭账目.xlsx");
    EXPECT_FALSE(saveScreenshot(&progress, QStringLiteral("export-progress-40")).isEmpty());
    progress.SetProgress(CExportProgress::Saving);
    EXPECT_EQ(progress.StateText(), "状    态：正在保存文件");
    // Saving changes only the text; the bar stays at the last percentage.
    EXPECT_EQ(progress.Position(), 40);
    progress.close();
}
