// The frame's print command (745) and a list panel's column display command (776), on the
// real frame: the printout goes to a PDF file that is read back.
#include "shell/CMainFrameBase.h"

#include "controls/lists/CListWnd.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/settings/RegistrySettings.h"
#include "shell/CCkCtrlWnd.h"
#include "shell/CDisplaySetting.h"
#include "shell/CListPrintFormat.h"
#include "shell/COwnPrintDialog.h"
#include "support/Screenshot.h"
#include "support/TestFolders.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// A panel with a 120-row list, enough for several printed pages. The two print overrides supply
// the columns and the page content from the same list, so what is hidden or cleared there shows up
// on paper.
class LedgerPanel : public CCkCtrlWnd
{
public:
    bool OpenView(int command, bool) override
    {
        // The command must be recorded before the display dialog is used: OnCommand hands
        // CurrentCommand() to ShowDisplaySetting, and with 33250 the layout is saved under T250.
        SetCurrentCommand(command);
        list = new CListWnd;
        list->SetColumnCount(4, false, false);
        list->SetColumn(0, 90, QStringLiteral("Date"), ListColumn::Left, true, ListColumn::Text, true);
        list->SetColumn(1, 120, QStringLiteral("No"), ListColumn::Center);
        list->SetColumn(2, 80, QStringLiteral("Amount"), ListColumn::Right);
        list->SetColumn(3, 160, QStringLiteral("Note"));
        for (int r = 1; r <= 120; ++r) {
            const int row = list->AddItem();
            // The day stays within 1..28. Row 36 gives 36 % 28 + 1 = 9, padded to 2024-03-09, with
            // the amount 36 * 3 = 108 and ".50" after it; the print test looks for exactly this
            // line.
            list->SetItemText(row, 0, QStringLiteral("2024-03-%1").arg(r % 28 + 1, 2, 10, QLatin1Char('0')));
            list->SetItemText(row, 1, QString::number(r));
            list->SetItemText(row, 2, QStringLiteral("%1.50").arg(r * 3));
            list->SetItemText(row, 3, QStringLiteral("Note text"));
        }
        SetContentWindows(list);
        return true;
    }
    bool OnCommand(int id) override
    {
        if (id != 776)
            return false;
        ShowDisplaySetting(list, CurrentCommand());
        return true;
    }
    int GetPrintColumns(std::vector<PrintColumn>* out) override { return ListPrintColumns(list, out); }
    void PrintContent(PrintSurface* dc, int from, int to, const TwipRect& page,
                      std::vector<PrintColumn>* columns) override
    {
        PrintList(dc, from, to, page, columns, QStringLiteral("Household Ledger"), list);
    }

    // Null until OpenView has run. The fixture opens the view in its constructor, so the tests can
    // read it directly.
    CListWnd* list = nullptr;
};

// Puts a function in place of the print dialog's own run for one scope. The destructor installs an
// empty runner, not the earlier one, so guards must not be nested.
struct RunnerGuard
{
    explicit RunnerGuard(COwnPrintDialog::Runner runner) { COwnPrintDialog::SetRunner(std::move(runner)); }
    ~RunnerGuard() { COwnPrintDialog::SetRunner({}); }
};

// The text of every page of a PDF file, a line per printed line.
QStringList pdfPages(const QString& file)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
    // A tool that is absent, fails or takes over 30 seconds yields an empty list, so the page
    // count checks fail instead of the text checks indexing into nothing.
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return {};
    // pdftotext ends a page with a form feed, so the split leaves an empty piece after the last
    // page. One such piece is dropped, and four pages give a list of four.
    QStringList pages = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The numbers in the "No" column of a page: a row's line reads "date number amount ...".
// (Qt's PDF text layer keeps digits that stand alone or among digits; digits right after
// letters come back lost, so the rows carry their number in a cell of its own.)
QList<int> rowNumbers(const QString& page)
{
    QList<int> rows;
    // Multiline mode lets ^ match at the start of a line within the page. Title, head and page
    // number do not begin with a date and are passed over.
    static const QRegularExpression line(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d (\\d+) "),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(page); it.hasNext();)
        rows << it.next().captured(1).toInt();
    return rows;
}

// Both ends are included; a first above last gives an empty list.
QList<int> range(int first, int last)
{
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out << i;
    return out;
}

struct PanelPrintFrameTest : ProgramTest
{
    CMainFrameBase frame;
    LedgerPanel* panel = nullptr;
    QTemporaryDir out;

    PanelPrintFrameTest()
    {
        // The factory must be registered before command 33250 runs below, because opening that
        // view is what creates the panel and fills the pointer. The frame receives the ownership;
        // the fixture's raw pointer is good only as long as the frame keeps that panel.
        frame.Modules().RegisterPanel(PanelKind::Goods, [this] {
            auto p = std::make_unique<LedgerPanel>();
            panel = p.get();
            return p;
        });
        frame.resize(900, 600);
        frame.show();
        frame.ResetHistory();
        frame.ExecuteCommand(33250);
    }
    ~PanelPrintFrameTest() override { frame.close(); }

    // Prints through command 745 into a PDF file on A4 without printer margins.
    QString print(const std::function<void(COwnPrintDialog&)>& choose)
    {
        // The counter gives each printout its own file, so a second print in a test leaves the
        // first one readable.
        const QString file = out.filePath(QStringLiteral("print%1.pdf").arg(++prints));
        // The guard has to outlive the ExecuteCommand call below, which is where the runner is
        // called. File and page layout are set first, so the test's own choices come on top of a
        // fixed A4 page and row counts do not depend on the machine's printer.
        RunnerGuard guard([&](COwnPrintDialog& dialog) {
            QPrinter* printer = dialog.printer();
            printer->setOutputFileName(file);
            printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            choose(dialog);
            return IDOK;
        });
        frame.ExecuteCommand(745);
        return file;
    }
    int prints = 0;
};
} // namespace

TEST_F(PanelPrintFrameTest, PrintsTheListToPdfWithTheChosenColumnsAndRange)
{
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(frame.QueryCommandState(745).enabled);
    DialogScript script;
    // Queued before printing, since the format dialog opens from inside print() when the runner
    // clicks the format button. Check box 3 belongs to column 3, Note.
    script.next([](COwnDialog& d) {
        static_cast<CListPrintFormat&>(d).CheckBox(3)->click(); // no notes on paper
        d.findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
    const QString all = print([](COwnPrintDialog& dialog) { dialog.FormatButton()->click(); });
    const QStringList pages = pdfPages(all);
    // A4 less 10 mm margins a side: 35 rows of 2u under the 4u head per page.
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Household Ledger")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Amount")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Note")));
    EXPECT_EQ(rowNumbers(pages[0]), range(1, 35));
    EXPECT_EQ(rowNumbers(pages[1]), range(36, 70));
    // Three full pages of 35 rows take 105, so the fourth starts at 106 and holds the last 15.
    EXPECT_EQ(rowNumbers(pages[3]), range(106, 120));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("2024-03-09 36 108.50")));
    EXPECT_TRUE(pages[3].contains(QStringLiteral("360.50")));
    // Accepts the page character in its usual form or as the look-alike radical, as text taken
    // from a PDF may hold either.
    EXPECT_TRUE(pages[3].contains(QRegularExpression(QStringLiteral("4\\s*[页⻚]"))));
    EXPECT_EQ(script.ran(), QStringList{"CListPrintFormat"});

    QProcess render;
    const QString prefix = QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("printed_page"));
    // The folder must exist before pdftoppm runs, as the tool does not create it. With -singlefile
    // the picture gets the bare prefix as its name, without a page number.
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), QStringLiteral("-singlefile"), all, prefix});
    EXPECT_TRUE(render.waitForFinished(30000) && render.exitCode() == 0);

    const QString second = print([](COwnPrintDialog& dialog) {
        dialog.setPrintRange(QAbstractPrintDialog::PageRange);
        dialog.setFromTo(2, 2);
        dialog.marginTop = 50; // 45 mm more at the top: fewer rows a page
    });
    const QStringList only = pdfPages(second);
    // One page comes out, yet it is the second of the layout: rows 1 to 30 are still counted for
    // page 1, though that page is not printed.
    ASSERT_EQ(only.size(), 1);
    EXPECT_TRUE(only[0].contains(QStringLiteral("Note text"))); // the column choice was that dialog's
    // 30 rows a page under the deeper top margin.
    EXPECT_EQ(rowNumbers(only[0]), range(31, 60));
}

TEST_F(PanelPrintFrameTest, CancelPrintsNothing)
{
    // The output name is set even though the run is cancelled, so a printout made by mistake would
    // leave a file to find.
    const QString file = out.filePath(QStringLiteral("none.pdf"));
    RunnerGuard guard([&](COwnPrintDialog& dialog) {
        dialog.printer()->setOutputFileName(file);
        return IDCANCEL;
    });
    frame.ExecuteCommand(745);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(PanelPrintFrameTest, TheDisplayCommandHidesAColumnAndSavesTheLayout)
{
    ASSERT_NE(panel, nullptr);
    DialogScript script;
    script.next([](COwnDialog& d) {
        auto& dialog = static_cast<CDisplaySetting&>(d);
        // All four columns are still shown, so row 3 of the dialog's list is column 3.
        dialog.ShownList()->setCurrentRow(3); // Note
        d.findChild<QPushButton*>(QStringLiteral("788"))->click();
        d.findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
    frame.ExecuteCommand(776);
    EXPECT_EQ(script.ran(), QStringList{"CDisplaySetting"});
    EXPECT_FALSE(panel->list->GetColumnArray()[3].visible);
    EXPECT_EQ(panel->list->GetColumnWidth(3), 0);
    // HideColumn is a bit mask by column index: column 3 alone gives 1 << 3 = 8.
    EXPECT_EQ(RegGetDWord(OpenAppRegKey(QStringLiteral("User0\\T250")), QStringLiteral("HideColumn")), 8u);
    // The same command also saves the widths; 120 is what OpenView gave column 1.
    EXPECT_EQ(RegGetDWord(OpenAppRegKey(QStringLiteral("User0\\T250")), QStringLiteral("Col1")), 120u);
    saveScreenshot(&frame, QStringLiteral("display_setting_applied"));
}
