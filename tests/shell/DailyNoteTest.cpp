/*
 * Follows the daily tips from the XML file to the screen. DailyNoteFile turns the bytes into tips,
 * DailyTipBook pages through them and lays out the text, and HelpCommands opens the CDailyNote
 * dialog at logon or from the menu. The first tests call the parser and the book directly; the
 * later ones write a file into the program folder and watch which dialogs and message boxes
 * appear. The scripts must be in place before a command runs, since they answer the dialogs and
 * record the boxes.
 */
#include "controls/editor/CImageEdit.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/settings/SettingKeys.h"
#include "shell/CDailyNote.h"
#include "shell/CMainFrameBase.h"
#include "shell/DailyNoteFile.h"
#include "shell/DailyTipBook.h"
#include "shell/HelpCommands.h"
#include "support/Screenshot.h"
#include "support/TestFolders.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <gtest/gtest.h>

namespace {
struct CollectCase
{
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique in the suite.
    const char* name;
    const char* xml;
    // titles and texts run in parallel, one entry for each tip; the paragraphs of one tip are
    // joined by \r\n within its text.
    QStringList titles;
    QStringList texts;
};

class DailyNoteCollectTest : public ::testing::TestWithParam<CollectCase>
{
};

TEST_P(DailyNoteCollectTest, CollectsTheTips)
{
    const CollectCase& c = GetParam();
    // The byte array is built up to the first zero byte, so these cases cannot carry UTF-16
    // content.
    const QList<DailyTip> tips = DailyNoteFile::Parse(QByteArray(c.xml));
    QStringList titles, texts;
    for (const DailyTip& tip : tips) {
        titles << tip.title;
        texts << tip.text;
    }
    EXPECT_EQ(titles, c.titles);
    EXPECT_EQ(texts, c.texts);
}

// The same rule holds on both levels: elements before the first note, or before the first p within
// a note, are skipped, and from there on siblings of other names count too. Hence b is dropped and
// q is kept in SeveralParagraphsAreSeparateLines. A file whose elements are not closed gives no
// tips at all, even when a whole title was read before the end.
INSTANTIATE_TEST_SUITE_P(
    Files, DailyNoteCollectTest,
    ::testing::Values(
        CollectCase{"OneNote", "<tips><note name=\"甲\"><p>一</p></note></tips>", {"甲"}, {"一"}},
        CollectCase{"ElementBeforeTheFirstNoteIsSkipped",
                    "<tips><intro name=\"x\"><p>no</p></intro><note name=\"甲\"><p>一</p></note></tips>", {"甲"}, {"一"}},
        CollectCase{"ForeignElementAfterTheFirstNoteCounts",
                    "<tips><note name=\"甲\"><p>一</p></note><tip name=\"乙\"><p>二</p></tip></tips>", {"甲", "乙"},
                    {"一", "二"}},
        CollectCase{"SeveralParagraphsAreSeparateLines",
                    "<tips><note name=\"甲\"><b>x</b><p>一</p><p>二</p><q>三</q></note></tips>", {"甲"},
                    {"一\r\n二\r\n三"}},
        // As the files have always been read: white space made one space, entities resolved,
        // a paragraph's text the part before its first child.
        CollectCase{"TextOverSeveralLines", "<tips><note name=\"甲\">\n <p>\n  一\n  二 </p>\n</note></tips>", {"甲"},
                    {"一 二"}},
        CollectCase{"EntitiesAndChildren", "<tips><note name=\"A&amp;B\"><p>x &lt; y<b>z</b></p></note></tips>", {"A&B"},
                    {"x < y"}},
        CollectCase{"NoteWithoutNameOrText", "<tips><note/></tips>", {""}, {""}},
        CollectCase{"NoRootElement", "<?xml version=\"1.0\"?><!-- nothing -->", {}, {}},
        CollectCase{"NoTips", "<tips><other/></tips>", {}, {}},
        CollectCase{"NotXml", "<tips><note>", {}, {}},
        // A character cut short swallows nothing after it (each of its bytes is a replacement
        // character), and at the end is not read past.
        CollectCase{"DamagedCharacterIsAReplacement", "<tips><note name=\"甲\"><p>一\xe6\x9c</p></note></tips>", {"甲"},
                    {"一\xef\xbf\xbd\xef\xbf\xbd"}},
        CollectCase{"DamagedCharacterAtTheEnd", "<tips><note name=\"甲\"><p>\xe4\xba\x94\xe6\x9c", {}, {}},
        CollectCase{"EmptyFile", "", {}, {}}),
    [](const ::testing::TestParamInfo<CollectCase>& info) { return std::string(info.param.name); });

QList<DailyTip> tips(int count)
{
    QList<DailyTip> out;
    for (int i = 0; i < count; ++i)
        out.append({QString::number(i), QStringLiteral("text")});
    return out;
}

TEST(DailyTipBookTest, PagingWrapsBothWays)
{
    for (int count : {1, 2, 3}) {
        DailyTipBook book(tips(count), 0);
        QList<int> forward, back;
        for (int i = 0; i < 4; ++i) {
            // Forward notes the position before each step and back notes it after. With three tips
            // that gives 0, 1, 2, 0 and 2, 1, 0, 2.
            forward << book.Position();
            book.Next();
        }
        // A new book, because four steps forward leave a book of three tips at position 1.
        book = DailyTipBook(tips(count), 0);
        for (int i = 0; i < 4; ++i) {
            book.Previous();
            back << book.Position();
        }
        const QList<int> expectedForward[] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 2, 0}};
        const QList<int> expectedBack[] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {2, 1, 0, 2}};
        EXPECT_EQ(forward, expectedForward[count - 1]) << count;
        EXPECT_EQ(back, expectedBack[count - 1]) << count;
    }
    // A start past the end still lands on a tip: 10001 is 3 x 3333 + 2, and the position is 2.
    EXPECT_EQ(DailyTipBook(tips(3), 10001).Position(), 2);
    // An empty book has no current tip and returns null, so callers must check before using it.
    EXPECT_EQ(DailyTipBook({}, 5).Current(), nullptr);
}

TEST(DailyTipBookTest, CentresTheTitleInTheLine)
{
    const DailyTip tip{QStringLiteral("标题"), QStringLiteral("正文")};
    EXPECT_EQ(DailyTipBook::Format(tip, 20), QStringLiteral("\r\n       标题\r\n\r\n正文")); // (20-2)/2-2 = 7
    EXPECT_EQ(DailyTipBook::Format(tip, 6), QStringLiteral("\r\n标题\r\n\r\n正文"));           // p = 0
    // The title is as long as the line. The formula would give (2-2)/2-2 = -2 spaces, so this case
    // goes without padding.
    EXPECT_EQ(DailyTipBook::Format(tip, 2), QStringLiteral("\r\n标题\r\n\r\n正文"));           // not shorter
}

class DailyNoteShowTest : public ProgramTest
{
protected:
    CMainFrameBase frame;
    // Built after frame, which it takes by reference. The setting checked below belongs to the
    // frame's current user.
    HelpCommands help{frame};

    void writeTips(const QByteArray& xml) { programFolder.touch(QStringLiteral("Config/DailyNotes.xml"), xml); }
};

TEST_F(DailyNoteShowTest, FilesWithoutTipsSayNothingAtLogonButAnswerTheMenu)
{
    // The null entry stands for no file and has to come first: once a round has written the file,
    // it stays for the rounds after it.
    const char* files[] = {nullptr, "", "<?xml version=\"1.0\"?>", "<tips/>", "<tips><other/></tips>"};
    for (const char* content : files) {
        if (content)
            writeTips(content);
        // New scripts in each round, so the counts below start from zero.
        MessageBoxScript boxes;
        DialogScript dialogs;
        help.ShowDailyNote(true);
        EXPECT_TRUE(boxes.shown().isEmpty()) << (content ? content : "missing");
        help.OnCommand(HelpCommands::DailyNote);
        // The logon call added no box, so this single one comes from the menu command.
        ASSERT_EQ(boxes.shown().size(), 1) << (content ? content : "missing");
        EXPECT_EQ(boxes.last().text, QStringLiteral("无法打开每日一帖文件。"));
        EXPECT_EQ(boxes.last().caption, QStringLiteral("操作错误"));
        EXPECT_TRUE(dialogs.ran().isEmpty());
    }
}

// Files that overflowed the parser's stack, kept it busy for minutes or cannot be read: the
// program goes on without tips and says why, at logon too. Markup that ends differently from
// what a quote-counting scan expects hides nothing from the reader's bounds.
TEST_F(DailyNoteShowTest, HostileAndBrokenFilesAreSaidToBeDamaged)
{
    // The prelude carries one lone quote and a second follows the 100000 opening tags. A scan that
    // pairs quotes would take all those tags for quoted text and miss the depth.
    const auto nested = [](const QByteArray& prelude) {
        return "<notes>" + prelude + QByteArray("<x>").repeated(100000) + "\"" + QByteArray("</x>").repeated(100000)
               + "</notes>";
    };
    // The attributes are named a0, a1 and so on, because a repeated name is already an error in
    // XML and would hide whether the number of attributes is what gets refused.
    const auto attributes = [](const QByteArray& prelude, int count) {
        QByteArray tag = "<tips>" + prelude + "<note name=\"x\"";
        for (int i = 0; i < count; ++i)
            tag += " a" + QByteArray::number(i) + "=\"1\"";
        return tag + "><p>x</p></note></tips>";
    };
    // Some entries are well-formed and are refused all the same: "large" is 100000 plain notes,
    // about 3 MB, and "entity" is tiny but declares an entity. The UTF-16 entry needs its length
    // of 10 spelled out, as its zero bytes would otherwise end it early.
    const struct
    {
        const char* name;
        QByteArray content;
    } files[] = {
        {"deep", "<tips>" + QByteArray("<a>").repeated(230000) + "</tips>"},
        {"deep after a declaration", nested("<!x \">")},
        {"deep after CDATA", nested("<![CDATA[\"]]>")},
        {"deep after an instruction", nested("<?x \"?>")},
        {"200 000 attributes", attributes("<!x \">", 200000)},
        {"49 000 attributes", attributes("", 49000)},
        {"large", "<tips>" + QByteArray("<note name=\"n\"><p>x</p></note>").repeated(100000) + "</tips>"},
        {"cut short", "<tips><note name=\"甲\"><p>一</p>"},
        {"UTF-16", QByteArray("\xff\xfe<\0t\0/\0>\0", 10)},
        {"entity", "<!DOCTYPE t [<!ENTITY a \"aaaaaaaaaa\">]><tips><note name=\"&a;\"><p>&a;</p></note></tips>"},
    };
    for (const auto& file : files) {
        writeTips(file.content);
        MessageBoxScript boxes;
        DialogScript dialogs;
        help.ShowDailyNote(true);
        // Stops the test here, since last() below needs a box to read.
        ASSERT_EQ(boxes.shown().size(), 1) << file.name;
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("已损坏"))) << file.name;
        EXPECT_TRUE(dialogs.ran().isEmpty()) << file.name;
        // Starts as false so the reader has to set it; the sound file further down starts from
        // true so that success has to clear it.
        bool damaged = false;
        // These files hold no f elements, so an empty result alone proves little and the flag is
        // the real check.
        EXPECT_TRUE(DailyNoteFile::ParseNotes(file.content, "f", QStringLiteral("\r\n"), &damaged).isEmpty());
        EXPECT_TRUE(damaged) << file.name << ": the festival notes share the reader";
    }
    const QByteArray sound = "<fs><f name=\"春节\"><p>x</p></f></fs>";
    bool damaged = true;
    EXPECT_EQ(DailyNoteFile::ParseNotes(sound, "f", QStringLiteral("\r\n"), &damaged).size(), 1);
    EXPECT_FALSE(damaged);
}

TEST_F(DailyNoteShowTest, UntickedBoxHidesTheTipAtTheNextLogonOnly)
{
    writeTips("<tips><note name=\"第一帖\"><p>一</p></note><note name=\"第二帖\"><p>二</p><p>再二</p></note>"
              "<note name=\"第三帖\"><p>三</p></note></tips>");
    DialogScript dialogs;
    QString firstShown;
    QStringList paged;
    // Queued before ShowDailyNote opens the dialog. The cast relies on that dialog being a
    // CDailyNote, which the name in ran() confirms afterwards.
    dialogs.next([&](COwnDialog& dialog) {
        auto& note = static_cast<CDailyNote&>(dialog);
        // The first tip is not assumed to be a particular one, so the positions below are worked
        // out from it.
        const int start = note.Book().Position();
        firstShown = note.ShownText();
        EXPECT_TRUE(firstShown.endsWith(note.Book().Current()->text));
        // Back from the first tip shown goes to the one before it, wrapping.
        static_cast<QAbstractButton*>(note.findChild<QWidget*>(QStringLiteral("1212")))->click();
        // One step back in a ring of three is the same as two forward: from 0 it goes to 2.
        EXPECT_EQ(note.Book().Position(), (start + 2) % 3);
        static_cast<QAbstractButton*>(note.findChild<QWidget*>(QStringLiteral("1104")))->click();
        static_cast<QAbstractButton*>(note.findChild<QWidget*>(QStringLiteral("1104")))->click();
        // Two steps forward from start + 2 make start + 4, which is start + 1 in a ring of three.
        EXPECT_EQ(note.Book().Position(), (start + 1) % 3);
        // Goes to the second tip, the only one with two paragraphs. Paging wraps, so the loop
        // needs at most two steps.
        while (note.Book().Position() != 1)
            note.ShowNext();
        // One break before the title, two after it and one between the two paragraphs make four.
        EXPECT_EQ(note.findChild<CImageEdit*>(QStringLiteral("1211"))->GetText().count(QStringLiteral("\r\n")), 4);
        saveScreenshot(&dialog, QStringLiteral("CDailyNote"));
        auto* box = note.findChild<QCheckBox*>(QStringLiteral("1068"));
        EXPECT_TRUE(box->isChecked());
        box->click();
        static_cast<QAbstractButton*>(note.findChild<QWidget*>(QStringLiteral("1")))->click();
    });
    help.ShowDailyNote(true);
    EXPECT_EQ(dialogs.ran(), QStringList({"CDailyNote"}));
    // The setting means the opposite of the box: unticked is stored as 1.
    EXPECT_EQ(ReadSetting(SettingKeys::HideDailyNote, frame.CurrentUser()), 1u);

    help.ShowDailyNote(true); // the next logon
    EXPECT_EQ(dialogs.ran().size(), 1);
    // Queues a plain answer for the dialog the menu is about to open; no callback is needed this
    // time.
    dialogs.answer(IDOK);
    help.OnCommand(HelpCommands::DailyNote); // the menu still shows it
    EXPECT_EQ(dialogs.ran().size(), 2);
}
} // namespace
