// The address book's import through the real panel on the sample database: date cells as
// spreadsheet programs write them, a renamed name field, sheets that would bring nobody in,
// the count said at the end and the progress of a long write.
#include "foundation/ModalGuard.h"
#include "pim/AddressSchema.h"
#include "pim/ui/CCtrlWndPerson.h"
#include "pim/ui/ImportWriteProgress.h"
#include "pim/ui/PersonCommands.h"

#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnDialog.h"
#include "controls/dialogs/SystemDialogScript.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/DBPack.h"
#include "shell/CMainFrame.h"
#include "support/Screenshot.h"
#include "SamplePimTest.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <list>
#include <memory>
#include <gtest/gtest.h>
#include <zip.h>

namespace {
// A date and time as pandas and openpyxl write a date column: a number in a date-time format.
const QByteArray DateTimeStyles =
    R"(<styleSheet><numFmts count="1"><numFmt numFmtId="164" formatCode="yyyy\-mm\-dd\ hh:mm:ss"/></numFmts>)"
    R"(<cellXfs count="2"><xf numFmtId="0"/><xf numFmtId="164"/></cellXfs></styleSheet>)";

QByteArray text(const char* ref, const QString& value)
{
    return QStringLiteral(R"(<c r="%1" t="inlineStr"><is><t>%2</t></is></c>)")
        .arg(QLatin1String(ref), value.toHtmlEscaped())
        .toUtf8();
}

QByteArray row(int number, const QByteArray& cells)
{
    return QByteArray("<row r=\"") + QByteArray::number(number) + "\">" + cells + "</row>";
}

class SampleImportTest : public SamplePimTest
{
protected:
    void SetUp() override
    {
        SamplePimTest::SetUp();
        frame = std::make_unique<CMainFrame>();
        LogOnAndOpen(*frame, CCtrlWndPerson::TableView, {1000, 640});
        panel = qobject_cast<CCtrlWndPerson*>(frame->CurrentPanel());
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override
    {
        frame->EndUserSession();
        frame.reset();
        SamplePimTest::TearDown();
    }
    // Writes a workbook whose first sheet holds the rows; false when it could not be written.
    QString workbook(const QByteArray& rows, const QByteArray& styles = {})
    {
        const QString path = folder.filePath(QStringLiteral("导入%1.xlsx").arg(++files));
        int error = 0;
        zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!zip)
            return QString();
        parts.push_back("<worksheet><sheetData>" + rows + "</sheetData></worksheet>");
        const QByteArray& sheet = parts.back();
        zip_source_t* source = zip_source_buffer(zip, sheet.constData(), zip_uint64_t(sheet.size()), 0);
        zip_file_add(zip, "xl/worksheets/sheet1.xml", source, ZIP_FL_ENC_UTF_8);
        if (!styles.isEmpty()) {
            parts.push_back(styles);
            source = zip_source_buffer(zip, parts.back().constData(), zip_uint64_t(parts.back().size()), 0);
            zip_file_add(zip, "xl/styles.xml", source, ZIP_FL_ENC_UTF_8);
        }
        return zip_close(zip) == 0 ? path : QString();
    }
    bool import(const QString& path)
    {
        SystemDialogScript dialogs;
        dialogs.chooseFile(path);
        return panel->Commands().OnImportExcel();
    }
    static int count(const QString& sql)
    {
        CDBPack rs;
        rs.Open(sql);
        return int(rs.GetLong("N"));
    }
    // The stored value of the field with that caption for the person of that name.
    QString valueOf(const QString& name, const QString& caption) const
    {
        const AddressSchema& schema = panel->Schema();
        const int field = schema.FindFieldByDisplayName(caption);
        if (field < 0)
            return QStringLiteral("(no field)");
        const AddressField& f = schema.Fields()[field];
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT %1 AS V FROM Address WHERE Name = '%2'").arg(f.ColName, name));
        if (rs.IsEOF())
            return QStringLiteral("(nobody)");
        if (rs.IsNull("V"))
            return QString();
        return f.ColType == AddressField::DateType ? rs.GetDate("V").Format(QStringLiteral("%Y-%m-%d"))
                                                   : rs.GetFieldValue("V").toString();
    }
    int typeOf(const QString& caption) const
    {
        const int field = panel->Schema().FindFieldByDisplayName(caption);
        return field < 0 ? -1 : panel->Schema().Fields()[field].ColType;
    }

    MessageBoxScript boxes;
    std::unique_ptr<CMainFrame> frame;
    CCtrlWndPerson* panel = nullptr;
    QTemporaryDir folder;
    int files = 0;
    std::list<QByteArray> parts; // kept until the workbook is written
};

TEST_F(SampleImportTest, DateTimeCellsAreReadByTheirDayAndMakeANewColumnADateField)
{
    const QString path = workbook(
        row(1, text("A1", QStringLiteral("姓名")) + text("B1", QStringLiteral("生日")) + text("C1", QStringLiteral("入职")))
            + row(2, text("A2", QStringLiteral("孙一")) + R"(<c r="B2" s="1"><v>33013</v></c>)"
                         + R"(<c r="C2" s="1"><v>40238.604166666664</v></c>)")
            + row(3, text("A3", QStringLiteral("孙二")) + text("B3", QStringLiteral("1985-11-02 00:00:00"))
                         + text("C3", QStringLiteral("2012-07-09 08:15"))),
        DateTimeStyles);
    ASSERT_FALSE(path.isEmpty());
    const int persons = panel->List()->GetItemCount();
    EXPECT_TRUE(import(path));
    EXPECT_EQ(boxes.last().text, QStringLiteral("成功导入了2个人的资料。"));
    EXPECT_EQ(panel->List()->GetItemCount(), persons + 2);
    EXPECT_EQ(valueOf(QStringLiteral("孙一"), QStringLiteral("生日")), QStringLiteral("1990-05-20"));
    EXPECT_EQ(valueOf(QStringLiteral("孙二"), QStringLiteral("生日")), QStringLiteral("1985-11-02"));
    EXPECT_EQ(typeOf(QStringLiteral("入职")), AddressField::DateType);
    EXPECT_EQ(valueOf(QStringLiteral("孙一"), QStringLiteral("入职")), QStringLiteral("2010-03-01"));
    EXPECT_EQ(valueOf(QStringLiteral("孙二"), QStringLiteral("入职")), QStringLiteral("2012-07-09"));
}

TEST_F(SampleImportTest, IsoDateCellsAreReadAsDates)
{
    const QString path = workbook(
        row(1, text("A1", QStringLiteral("姓名")) + text("B1", QStringLiteral("生日")))
        + row(2, text("A2", QStringLiteral("周一")) + R"(<c r="B2" t="d"><v>1990-05-20</v></c>)")
        + row(3, text("A3", QStringLiteral("周二")) + R"(<c r="B3" t="d"><v>1985-11-02T00:00:00</v></c>)"));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(import(path));
    EXPECT_EQ(boxes.last().text, QStringLiteral("成功导入了2个人的资料。"));
    EXPECT_EQ(valueOf(QStringLiteral("周一"), QStringLiteral("生日")), QStringLiteral("1990-05-20"));
    EXPECT_EQ(valueOf(QStringLiteral("周二"), QStringLiteral("生日")), QStringLiteral("1985-11-02"));
}

TEST_F(SampleImportTest, AfterTheNameFieldIsRenamedTheSheetsNameColumnStillFillsIt)
{
    frame->ExecuteCommand(CCtrlWndPerson::FieldView);
    ASSERT_EQ(panel->List()->GetItemText(0, 0), QStringLiteral("姓名"));
    DialogScript script;
    script.next([](COwnDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("1071"))->setText(QStringLiteral("名字"));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    panel->List()->SetItemsChecked({0}, true);
    ASSERT_TRUE(panel->OnCommand(CCtrlWndPerson::ChangeChecked));
    ASSERT_EQ(panel->List()->GetItemText(0, 0), QStringLiteral("名字"));
    frame->ExecuteCommand(CCtrlWndPerson::TableView);
    const int persons = panel->List()->GetItemCount();
    const int fields = int(panel->Schema().Fields().size());

    const QString path = workbook(
        row(1, text("A1", QStringLiteral("姓名")) + text("B1", QStringLiteral("手机")))
        + row(2, text("A2", QStringLiteral("吴一")) + text("B2", QStringLiteral("13900000001")))
        + row(3, text("A3", QStringLiteral("吴二")) + text("B3", QStringLiteral("13900000002"))));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(import(path));
    EXPECT_EQ(boxes.last().text, QStringLiteral("成功导入了2个人的资料。"));
    EXPECT_EQ(panel->List()->GetItemCount(), persons + 2);
    EXPECT_EQ(int(panel->Schema().Fields().size()), fields) << "no second name field";
    EXPECT_LT(panel->Schema().FindFieldByDisplayName(QStringLiteral("姓名")), 0);
    EXPECT_EQ(valueOf(QStringLiteral("吴二"), QStringLiteral("手机")), QStringLiteral("13900000002"));
    saveScreenshot(frame.get(), QStringLiteral("address_import_renamed_name_field"));

    // A sheet with neither caption is refused in words that name both.
    const QString noName = workbook(row(1, text("A1", QStringLiteral("手机")))
                                    + row(2, text("A2", QStringLiteral("13900000003"))));
    EXPECT_FALSE(import(noName));
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("在文件中没有找到姓名这一列（通讯录中的“名字”或“姓名”），请检查文件。"));
    EXPECT_EQ(panel->List()->GetItemCount(), persons + 2);
}

// A sheet that would bring nobody in is refused, and no field or category is made for it.
TEST_F(SampleImportTest, ASheetThatBringsNobodyInChangesNothing)
{
    const struct
    {
        const char* name;
        QByteArray rows;
        const char* message;
    } cases[] = {
        {"NoNameColumn",
         row(1, text("A1", QStringLiteral("手机")) + text("B1", QStringLiteral("城市")))
             + row(2, text("A2", QStringLiteral("139")) + text("B2", QStringLiteral("上海"))),
         "在文件中没有找到姓名这一列，请检查文件。"},
        {"EveryNameEmpty",
         row(1, text("A1", QStringLiteral("姓名")) + text("B1", QStringLiteral("城市")) + text("C1", QStringLiteral("类别")))
             + row(2, text("B2", QStringLiteral("上海")) + text("C2", QStringLiteral("驴友")))
             + row(3, text("B3", QStringLiteral("杭州")) + text("C3", QStringLiteral("球友"))),
         "文件的“姓名”这一列中没有任何姓名，没有可以导入的人，请检查文件。"},
        {"OnlyTheHeader", row(1, text("A1", QStringLiteral("姓名")) + text("B1", QStringLiteral("城市"))),
         "文件的“姓名”这一列中没有任何姓名，没有可以导入的人，请检查文件。"},
    };
    const auto fields = [] { return count(QStringLiteral("SELECT COUNT(*) AS N FROM Address_Col")); };
    const auto categories = [] { return count(QStringLiteral("SELECT COUNT(*) AS N FROM Person_Class")); };
    const int fieldsBefore = fields();
    const int categoriesBefore = categories();
    const int persons = panel->List()->GetItemCount();
    for (const auto& c : cases) {
        const QString path = workbook(c.rows);
        ASSERT_FALSE(path.isEmpty()) << c.name;
        EXPECT_FALSE(import(path)) << c.name;
        EXPECT_EQ(boxes.last().text, QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(boxes.last().caption, QStringLiteral("操作错误")) << c.name;
        EXPECT_EQ(fields(), fieldsBefore) << c.name;
        EXPECT_EQ(categories(), categoriesBefore) << c.name;
        EXPECT_LT(panel->Schema().FindFieldByDisplayName(QStringLiteral("城市")), 0) << c.name;
        EXPECT_EQ(panel->List()->GetItemCount(), persons) << c.name;
    }
}

// The rows are written with a progress bar, and the windows keep being painted meanwhile.
TEST_F(SampleImportTest, ALongWriteShowsItsProgress)
{
    QByteArray rows = row(1, text("A1", QStringLiteral("姓名")) + text("B1", QStringLiteral("编号")));
    constexpr int Persons = 300;
    for (int r = 2; r <= Persons + 1; ++r) {
        const QByteArray a = "A" + QByteArray::number(r);
        const QByteArray b = "B" + QByteArray::number(r);
        rows += row(r, text(a.constData(), QStringLiteral("导入人员%1").arg(r)) + text(b.constData(), QString::number(r)));
    }
    const QString path = workbook(rows);
    ASSERT_FALSE(path.isEmpty());
    const int persons = panel->List()->GetItemCount();

    ImportWriteProgress::SetShowDelayForTesting(0);
    QList<int> seen;
    bool modal = false;
    bool guarded = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<ImportWriteProgress*>(widget);
            if (!progress || !progress->isVisible())
                continue;
            if (seen.isEmpty())
                saveScreenshot(progress, QStringLiteral("address_import_write_progress"));
            seen.append(progress->Bar()->value());
            modal = modal || QApplication::activeModalWidget() == progress;
            guarded = guarded || ModalGuard::Depth() > 0;
        }
    });
    look.start(0);
    const bool imported = import(path);
    look.stop();
    ImportWriteProgress::SetShowDelayForTesting(400);
    EXPECT_TRUE(imported);
    EXPECT_EQ(boxes.last().text, QStringLiteral("成功导入了300个人的资料。"));
    EXPECT_EQ(panel->List()->GetItemCount(), persons + Persons);
    ASSERT_GE(seen.size(), 2) << "the window was painted while the rows were written";
    EXPECT_LT(seen.first(), 50);
    EXPECT_GT(seen.last(), 50);
    EXPECT_TRUE(modal) << "nothing else takes input meanwhile";
    EXPECT_TRUE(guarded) << "a switch or a panel's delete asked for meanwhile waits";
}
} // namespace
