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
#include <QHeaderView>
#include <QMap>
#include <QTreeView>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {
// The strings are UTF-8 bytes, so the Chinese type names go through QString::fromUtf8 before they
// are compared.
struct TypeCase
{
    // Becomes the end of the generated test name, where gtest accepts only letters, digits and
    // underscores, with no duplicates.
    const char* name;
    const char* file;
    const char* type;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of TypeCase.
// Without it a failure prints the raw bytes of the struct.
void PrintTo(const TypeCase& c, std::ostream* out)
{
    *out << c.name;
}

class FileTypeNamesTest : public ::testing::TestWithParam<TypeCase>
{
};

// The type is taken from a QFileInfo of something that really exists on disk, so that folders and
// files can be told apart.
TEST_P(FileTypeNamesTest, NamesTheFilterGivesItsFiles)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromUtf8(GetParam().file));
    QFile file(path);
    // A path that is already a folder is left as it is, because opening it for writing would fail
    // the ASSERT.
    if (!QFileInfo(path).isDir()) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
    }
    // The second entry has two pairs of brackets. Only the last pair holds patterns; the earlier
    // one belongs to the name, so a.jpg must come out with "(BMP, JPG, GIF)" still in its type.
    const FileTypeNames names(QStringLiteral("数据库文件 (*.mdb);;图片文件(BMP, JPG, GIF) (*.bmp *.jpg *.gif);;"
                                             "所有文件 (*.*)"));
    EXPECT_EQ(names.type(QFileInfo(path)), QString::fromUtf8(GetParam().type));
}

// notes.txt matches only *.*, and that entry must not lend its name, so the type is built from the
// suffix. The file called mdb has no dot and therefore no suffix, and must not be taken for a
// database.
INSTANTIATE_TEST_SUITE_P(Files, FileTypeNamesTest,
                         ::testing::Values(TypeCase{"Database", "Larkmere.mdb", "数据库文件"},
                                           TypeCase{"UpperCaseSuffix", "OLD.MDB", "数据库文件"},
                                           TypeCase{"SecondPattern", "a.jpg", "图片文件(BMP, JPG, GIF)"},
                                           TypeCase{"AllFilesNamesNone", "notes.txt", "TXT 文件"},
                                           TypeCase{"NoSuffix", "mdb", "文件"},
                                           TypeCase{"Folder", "", "文件夹"}),
                         [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

// Visible labels and buttons with Latin words and no Chinese.
QStringList englishTexts(QDialog& dialog)
{
    // Two letters in a row are needed, so a lone shortcut letter such as the one in "(&H)" does
    // not count as a word.
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]{2,}"));
    // Chinese characters or punctuation: "HTML(&H)：" is translated.
    static const QRegularExpression chinese(QStringLiteral("[\\p{Han}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]"));
    // A child of a hidden window reports isVisible() as false, so without this call nothing would
    // be collected and the check would pass emptily.
    dialog.show();
    QStringList found;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        // Widgets that are neither label nor button leave text empty, which cannot match latin, so
        // they drop out here.
        if (widget->isVisible() && text.contains(latin) && !text.contains(chinese))
            found << text;
    }
    dialog.hide();
    return found;
}

TEST(QtTranslationsTest, TheColourFontAndFileDialogsSpeakChinese)
{
    // Installed before the dialogs are constructed, because they look up many of their texts while
    // they are built.
    QTranslator* translator = InstallQtTranslations();
    ASSERT_NE(translator, nullptr) << "Qt's Chinese translations (qt6-translations-l10n) are missing";
    EXPECT_EQ(InstallQtTranslations(), translator); // once
    QColorDialog colour;
    // A native dialog has no Qt child widgets to search, so the labels and buttons could not be
    // read. The same holds for the other two dialogs.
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
    // removeTranslator() only unregisters the object, so it still has to be deleted here.
    delete translator;
}

TEST(FileDialogTest, TheDialogTheScriptLooksAtShowsTheDatabaseTypeInTheProgramsWords)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("Larkmere.mdb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Stands in for the user. Its answer and its look are set before RunFileDialog, which gives
    // control back only with the chosen path.
    SystemDialogScript script;
    script.chooseFile(folder.filePath(QStringLiteral("Larkmere.mdb")));
    QString title;
    QString type;
    // An ASSERT in here leaves only the lambda, not the test. The test then goes on, and what was
    // not yet captured stays empty and fails the comparisons at the end.
    script.setLook([&](QDialog& dialog) {
        auto* fileDialog = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_NE(fileDialog, nullptr);
        title = fileDialog->windowTitle();
        EXPECT_TRUE(fileDialog->testOption(QFileDialog::DontUseNativeDialog));
        auto* model = fileDialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        // Column 2 of QFileSystemModel is the type.
        const auto typeShown = [&] {
            const QModelIndex index = model->index(folder.filePath(QStringLiteral("Larkmere.mdb")), 2);
            return index.isValid() ? model->data(index).toString() : QString();
        };
        // The model reads the folder in the background, so the type may come late. The macro keeps
        // the event loop running while it polls, for five seconds at most.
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

// Whatever the machine's locale (C.UTF-8 on many), the file dialog the program opens speaks its
// language in every text, the folders' type, the sizes and the dates included, and its size,
// type and date columns show their texts whole.
TEST(FileDialogTest, EveryTextIsInTheProgramsLanguageAndTheColumnsAreReadable)
{
    QTranslator* translator = InstallQtTranslations(); // as the program does at its start
    ASSERT_NE(translator, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("子目录")));
    // One file whose type the filter names, one named by its suffix and one with no suffix. With
    // the subfolder they make the four rows awaited below.
    for (const auto& [name, size] : {std::pair{"Larkmere.mdb", 5000}, {"说明.txt", 10}, {"README", 2000000}}) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }
    SystemDialogScript script;
    script.cancel();
    QMap<QString, QStringList> rows; // name -> size, type, date
    QStringList english;
    QStringList cut;
    script.setLook([&](QDialog& dialog) {
        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        QAbstractItemModel* model = view->model();
        // The rows are asked of the view's own model, because rootIndex() belongs to that model. A
        // row counts as loaded only when its type is there too.
        const auto loaded = [&] {
            const QModelIndex root = view->rootIndex();
            if (model->rowCount(root) != 4)
                return false;
            for (int r = 0; r < 4; ++r)
                if (model->index(r, 2, root).data().toString().isEmpty())
                    return false;
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(loaded(), 5000);
        QTest::qWait(200); // the columns follow the folder once it is read
        // Rows are filed under their name, so the order in which the view sorts them does not
        // matter.
        for (int r = 0; r < 4; ++r) {
            const QModelIndex name = model->index(r, 0, view->rootIndex());
            for (int c = 1; c < 4; ++c)
                rows[name.data().toString()] << model->index(r, c, view->rootIndex()).data().toString();
        }
        for (int c = 1; c < 4; ++c) {
            // QTreeView makes sizeHintForColumn() protected while the base class has it public,
            // hence the cast. The larger of the widest cell and the header title must fit. The
            // name column is not checked and may be cut.
            const int needed = qMax(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(c), view->header()->sectionSizeHint(c));
            if (view->columnWidth(c) < needed)
                cut << QStringLiteral("%1: %2 < %3").arg(c).arg(view->columnWidth(c)).arg(needed);
        }
        static const QRegularExpression latin(QStringLiteral("[A-Za-z]{2,}"));
        // Narrower than in englishTexts: Chinese punctuation alone does not clear a text that has
        // Latin words.
        static const QRegularExpression chinese(QStringLiteral("[\\p{Han}]"));
        QStringList texts;
        for (int c = 0; c < 4; ++c)
            texts << model->headerData(c, Qt::Horizontal).toString();
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            texts << widget->toolTip();
            if (auto* label = qobject_cast<QLabel*>(widget))
                texts << label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                texts << button->text();
        }
        for (const QString& text : texts)
            if (text.contains(latin) && !text.contains(chinese))
                english << text;
        // The header's length is the sum of its column widths; if it exceeds the viewport, the
        // last column can be reached only by scrolling.
        if (view->header()->length() > view->viewport()->width())
            cut << QStringLiteral("columns %1 wider than the view %2").arg(view->header()->length()).arg(view->viewport()->width());
        saveScreenshot(&dialog, QStringLiteral("file_dialog_texts"));
    });
    // The catch-all filter stands first because the database filter would not match two of the
    // awaited files. The second one still supplies the type name of the .mdb file.
    RunFileDialog(nullptr, SystemDialogKind::OpenFile, QStringLiteral("请选择文件"), folder.path(),
                  QStringLiteral("所有文件 (*);;数据库文件 (*.mdb)"));
    // Done ahead of the checks, since the ASSERT_EQ below can leave the test early and the
    // translator would stay installed for later tests.
    QCoreApplication::removeTranslator(translator);
    delete translator;

    EXPECT_EQ(english, QStringList());
    EXPECT_EQ(cut, QStringList());
    ASSERT_EQ(rows.size(), 4);
    // Each row holds size, type and date. mid(0, 2) leaves out the date, which differs from run to
    // run; only its form is checked further down.
    EXPECT_EQ(rows.value(QStringLiteral("子目录")).mid(0, 2), (QStringList{QString(), QStringLiteral("文件夹")}));
    // Sizes count in steps of 1024: 5000 / 1024 is 4.88, shown as 4.9, and 2000000 / 1048576 is
    // 1.907, shown as 1.9.
    EXPECT_EQ(rows.value(QStringLiteral("Larkmere.mdb")).mid(0, 2), (QStringList{"4.9 kB", "数据库文件"}));
    EXPECT_EQ(rows.value(QStringLiteral("说明.txt")).mid(0, 2), (QStringList{"10 字节", "TXT 文件"}));
    EXPECT_EQ(rows.value(QStringLiteral("README")).mid(0, 2), (QStringList{"1.9 MB", "文件"}));
    static const QRegularExpression date(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}$"));
    for (const QStringList& row : rows)
        EXPECT_TRUE(date.match(row.value(2)).hasMatch()) << row.value(2).toStdString();
}
} // namespace
