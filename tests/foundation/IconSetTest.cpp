/*
 * Checks that the SVG icons in the source tree are built into the program and draw something, and
 * renders the button icons on one sheet for viewing. The first test walks the icon folder and
 * compares it with what the icon table can load. The second goes the other way, from a fixed list
 * of numbers to the table, and saves the sheet as a screenshot.
 */
#include "foundation/paint/IconTable.h"
#include "support/Screenshot.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// The icon files sit next to the shipped database in the source tree.
QDir iconSourceDir()
{
    return QDir(QStringLiteral(BRAMBLE_DB_SOURCE_DIR "/../icons"));
}

// Looks at alpha alone, so a white drawing still counts as visible.
bool hasVisiblePixel(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

// The toolbar and module buttons' icons, in the order they are shown on the sheet.
const int kButtonIcons[] = {
    221, 226, 426, 772, 793, 231, 834, 228, 223, 224, 726,
    153, 200, 149, 148, 156, 155, 158, 157, 177, 241, 242, 436, 423, 907, 216, 217,
    363, 364, 362, 460, 476, 478, 479, 477, 531, 576, 577, 606, 607, 659, 702,
    640, 639, 655, 664, 674, 768, 830, 832, 868, 869, 237, 238,
};

} // namespace

TEST(IconSet, EverySourceIconLoadsAndDraws)
{
    const QFileInfoList files = iconSourceDir().entryInfoList({QStringLiteral("*.svg")}, QDir::Files);
    // An empty folder or a wrong path would otherwise let the loop below pass without checking
    // anything.
    ASSERT_FALSE(files.isEmpty()) << iconSourceDir().absolutePath().toStdString();
    for (const QFileInfo& file : files) {
        SCOPED_TRACE(file.fileName().toStdString());
        bool isNumber = false;
        // The flag is needed because toInt() returns 0 for a bad name as well as for "0".
        const int id = file.completeBaseName().toInt(&isNumber);
        ASSERT_TRUE(isNumber) << "icon files are named by number";

        QFile source(file.absoluteFilePath());
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QByteArray text = source.readAll();
        // Self-contained drawings only: an outside file or bitmap would not be built in.
        EXPECT_FALSE(text.contains("href")) << "refers to something outside the drawing";
        EXPECT_FALSE(text.contains("<image")) << "embeds a bitmap";

        // The file exists on disk at this point; this asks whether the program holds it too.
        ASSERT_TRUE(HasIconId(id)) << "not built into the program";
        const QIcon icon = LoadIconById(id);
        ASSERT_FALSE(icon.isNull());
        EXPECT_TRUE(IconDefaultSize(id).isValid());
        const QImage image = icon.pixmap(24, 24).toImage();
        ASSERT_EQ(image.size(), QSize(24, 24));
        EXPECT_TRUE(hasVisiblePixel(image)) << "draws nothing";
    }
}

TEST(IconSet, ButtonIconsSheet)
{
    const int columns = 9;
    const int count = int(std::size(kButtonIcons));
    const QSize cell(72, 50);
    // Rounds the number of rows up, so a partly filled last row still gets space. With 54 icons in
    // 9 columns that is (54 + 8) / 9 = 6 rows, a sheet of 648 × 300.
    QImage sheet(cell.width() * columns, cell.height() * ((count + columns - 1) / columns),
                 QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    {
        // The painter lives in its own block so that it has ended before the sheet is copied into
        // a pixmap.
        QPainter painter(&sheet);
        for (int i = 0; i < count; ++i) {
            const int id = kButtonIcons[i];
            EXPECT_TRUE(HasIconId(id)) << id;
            // Icon 10 lands in column 1 of row 1, at (72, 50). Within a cell the 24 pixel icon,
            // the 16 pixel icon and the number below them do not overlap.
            const QPoint origin((i % columns) * cell.width(), (i / columns) * cell.height());
            const QIcon icon = LoadIconById(id);
            painter.drawPixmap(origin + QPoint(8, 4), icon.pixmap(24, 24));
            painter.drawPixmap(origin + QPoint(44, 8), icon.pixmap(16, 16));
            painter.drawText(QRect(origin + QPoint(0, 30), QSize(cell.width(), 18)), Qt::AlignCenter,
                             QString::number(id));
        }
    }
    QLabel label;
    label.setPixmap(QPixmap::fromImage(sheet));
    label.resize(sheet.size());
    EXPECT_FALSE(saveScreenshot(&label, QStringLiteral("icon_set")).isEmpty());
}
