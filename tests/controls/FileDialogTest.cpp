// Qt's file dialog as the program opens it: its file types in the program's words.
#include "controls/dialogs/FileTypeNames.h"
#include "controls/dialogs/SystemDialogs.h"
#include "support/Screenshot.h"

#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
struct TypeCase
{
    const char* name;
    const char* file;
    const char* type; // null: the system's own name
};

void PrintTo(const TypeCase& c, std::ostream* out)
{
    *out << c.name;
}

class FileTypeNamesTest : public ::testing::TestWithParam<TypeCase>
{
};

TEST_P(FileTypeNamesTest, NamesTheFilterGivesItsFiles)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromUtf8(GetParam().file));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const FileTypeNames names(QStringLiteral("数据库文件 (*.mdb);;图片文件(BMP, JPG, GIF) (*.bmp *.jpg *.gif);;"
                                             "所有文件 (*.*)"));
    const QString type = names.type(QFileInfo(path));
    if (GetParam().type)
        EXPECT_EQ(type, QString::fromUtf8(GetParam().type));
    else
        EXPECT_EQ(type, QFileIconProvider().type(QFileInfo(path)));
}

INSTANTIATE_TEST_SUITE_P(Files, FileTypeNamesTest,
                         ::testing::Values(TypeCase{"Database", "Larkmere.mdb", "数据库文件"},
                                           TypeCase{"UpperCaseSuffix", "OLD.MDB", "数据库文件"},
                                           TypeCase{"SecondPattern", "a.jpg", "图片文件(BMP, JPG, GIF)"},
                                           TypeCase{"AllFilesNamesNone", "notes.txt", nullptr},
                                           TypeCase{"NoSuffix", "mdb", nullptr}),
                         [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

TEST(FileDialogTest, TheDialogTheScriptLooksAtShowsTheDatabaseTypeInTheProgramsWords)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("Larkmere.mdb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    SystemDialogScript script;
    script.chooseFile(folder.filePath(QStringLiteral("Larkmere.mdb")));
    QString title;
    QString type;
    script.setLook([&](QDialog& dialog) {
        auto* fileDialog = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_NE(fileDialog, nullptr);
        title = fileDialog->windowTitle();
        EXPECT_TRUE(fileDialog->testOption(QFileDialog::DontUseNativeDialog));
        auto* model = fileDialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const auto typeShown = [&] {
            const QModelIndex index = model->index(folder.filePath(QStringLiteral("Larkmere.mdb")), 2);
            return index.isValid() ? model->data(index).toString() : QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!typeShown().isEmpty(), 5000);
        type = typeShown();
        fileDialog->resize(600, 400);
        saveScreenshot(fileDialog, QStringLiteral("file_dialog_database"));
    });
    const QString chosen = RunFileDialog(nullptr, SystemDialogKind::OpenFile, QStringLiteral("还原数据库"), folder.path(),
                                         QStringLiteral("数据库文件 (*.mdb)"));
    EXPECT_EQ(chosen, folder.filePath(QStringLiteral("Larkmere.mdb")));
    EXPECT_EQ(title, QStringLiteral("还原数据库"));
    EXPECT_EQ(type, QStringLiteral("数据库文件"));
}
} // namespace
