/*
 * Checks the paragraphs CWordExport writes by saving each document as an ODT file in a temporary
 * directory and reading the paragraphs back. The first test goes through ExportRunner::WriteText
 * and also records its progress steps; the second calls AddParagraph directly with different break
 * modes.
 */
#include "shell/CWordExport.h"

#include "ExportFiles.h"
#include "shell/ExportRunner.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QStringList SavedParagraphs(CWordExport& document, const QTemporaryDir& dir)
{
    // The file name is not ASCII, so each save also exercises a path with Chinese characters.
    const QString path = dir.filePath(QStringLiteral("日记.odt"));
    QString error;
    EXPECT_TRUE(document.SaveAs(path, &error)) << error.toStdString();
    return OdtParagraphs(path);
}
} // namespace

TEST(WordExport, WritesTitleSubtitleEmptyLineAndParagraphsWithTheirIndents)
{
    QTemporaryDir dir;
    CWordExport document;
    QList<int> steps;
    ExportRunner::WriteText(document, QStringLiteral("春游"), QStringLiteral("2024年4月6日 星期六  晴"),
                            QStringLiteral("早上出发。\r\n中午到了山顶\n\r\n  傍晚回家"),
                            [&steps](int step) { steps << step; });
    // The body splits into four paragraphs, since LF followed by CR LF encloses an empty one. The
    // last has two spaces of its own plus the four of the indent, which makes six.
    const QStringList expected = {"    春游",         "    2024年4月6日 星期六  晴", "", "    早上出发。",
                                  "    中午到了山顶", "",                             "      傍晚回家"};
    EXPECT_EQ(Joined(SavedParagraphs(document, dir)), Joined(expected))
        << "paragraphs at CR LF and at a bare LF, an empty one without indent";
    EXPECT_EQ(steps, (QList<int>{20, 40, 60, 80, 100}));
}

TEST(WordExport, StartsWithTheDocumentsOwnParagraph)
{
    QTemporaryDir dir;
    CWordExport empty;
    empty.AddParagraph(QString(), CWordExport::BreakBefore, true);
    EXPECT_EQ(Joined(SavedParagraphs(empty, dir)), Joined(QStringList{"", ""})) << "an empty text only gives the break";

    CWordExport three;
    for (const char* text : {"一", "二", "三"})
        three.AddParagraph(QString::fromUtf8(text), CWordExport::BreakBefore, true);
    EXPECT_EQ(Joined(SavedParagraphs(three, dir)), Joined(QStringList{"", "    一", "    二", "    三"}));

    CWordExport after;
    // The break after 甲 opens the paragraph that 乙 lands in. The mode 7 must add no break on
    // either side, or the list would have an extra empty paragraph.
    after.AddParagraph(QStringLiteral("甲"), CWordExport::BreakAfter, false);
    after.AddParagraph(QStringLiteral("乙"), 7, false);
    EXPECT_EQ(Joined(SavedParagraphs(after, dir)), Joined(QStringList{"甲", "乙"}));
}
