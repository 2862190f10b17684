// Qt's own dialogs as the program opens them: in the program's language, the file types in
// its words.
#include "controls/dialogs/FileTypeNames.h"
#include "controls/dialogs/QtTranslations.h"
#include "controls/dialogs/SystemDialogs.h"
#include "support/Screenshot.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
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

// Visible labels and buttons with Latin words and no Chinese.
QStringList englishTexts(QDialog& dialog)
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]{2,}"));
    // Chinese characters or punctuation: "HTML(&H)：" is translated.
    static const QRegularExpression chinese(QStringLiteral("[\\p{Han}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]"));
    dialog.show();
    QStringList found;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        if (widget->isVisible() && text.contains(latin) && !text.contains(chinese))
            found << text;
    }
    dialog.hide();
    return found;
}

TEST(QtTranslationsTest, TheColourFontAndFileDialogsSpeakChinese)
{
    QTranslator* translator = InstallQtTranslations();
    ASSERT_NE(translator, nullptr) << "Qt's Chinese translations (qt6-translations-l10n) are missing";
    EXPECT_EQ(InstallQtTranslations(), translator); // once
    QColorDialog colour;
    colour.setOption(QColorDialog::DontUseNativeDialog);
    QFontDialog font;
    font.setOption(QFontDialog::DontUseNativeDialog);
    QFileDialog file;
    file.setOption(QFileDialog::DontUseNativeDialog);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&colour, &font, &file})
        EXPECT_EQ(englishTexts(*dialog), QStringList()) << dialog->metaObject()->className();
    saveScreenshot(&font, QStringLiteral("font_dialog_chinese"));
    // The other tests of this program see Qt's own texts.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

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
