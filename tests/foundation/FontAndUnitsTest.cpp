/*
 * Checks the pieces that turn font names and sizes into what appears on screen: face mapping,
 * dialog units, text measurement and the numbered icons. MapFontFace and MakeProgramFont supply
 * the fonts that the dialog unit and fitting tests then measure. The expected values come from
 * font metrics taken at run time where they depend on the installed faces, and from fixed numbers
 * where they do not. These tests need the Noto CJK faces installed.
 */
#include "foundation/paint/DialogUnits.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/FontMeasure.h"
#include "foundation/paint/IconTable.h"
#include "support/Screenshot.h"

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QRawFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

TEST(FontMapping, MapsTheProgramsFacesToInstalledOnes)
{
    EXPECT_EQ(MapFontFace(QStringLiteral("宋体")), QStringLiteral("Noto Serif CJK SC"));
    EXPECT_EQ(MapFontFace(QStringLiteral("黑体")), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(MapFontFace(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(DefaultGuiFont().family(), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(QFontInfo(DefaultGuiFont()).family(), QStringLiteral("Noto Sans CJK SC"));
    // 9 points at 96 pixels per inch.
    EXPECT_EQ(MakeProgramFont(QStringLiteral("宋体"), 9).pixelSize(), 12);
    // 12 points × 96 / 72 = 16 pixels.
    EXPECT_EQ(MakeProgramFont(QStringLiteral("宋体"), 12).pixelSize(), 16);
}

// A character missing from a face is drawn from a fallback face of another weight ("餐饮").
TEST(FontMapping, TheProgramsFacesHoldEveryCharacterItShows)
{
    EXPECT_EQ(QFontInfo(QGuiApplication::font()).family(), QStringLiteral("Noto Sans CJK SC"));
    QString shown;
    // Collects the text of the string tables and the seed SQL, so a new string with a character
    // that a face lacks fails here without a change to the test.
    for (const QFileInfo& file : QDir(QStringLiteral(BRAMBLE_DB_SOURCE_DIR "/../strings")).entryInfoList({"*.tsv"})
                                     + QDir(QStringLiteral(BRAMBLE_DB_SOURCE_DIR)).entryInfoList({"seed-*.sql"})) {
        QFile text(file.filePath());
        ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << file.filePath().toStdString();
        shown += QString::fromUtf8(text.readAll());
    }
    // Guards against a vacuous pass: if the file patterns matched nothing, no character would be
    // looked up and no face could be found lacking.
    ASSERT_TRUE(shown.contains(QStringLiteral("餐饮")));
    // A widget without a font of its own, as the item lists show the sample's items.
    QLabel label(QStringLiteral("餐饮  交通  工资收入  初始财产录入(I)  农历二○二六年十一月初九"));
    label.setStyleSheet(QStringLiteral("background: white; padding: 6px"));
    label.adjustSize();
    EXPECT_EQ(QFontInfo(label.font()).family(), QStringLiteral("Noto Sans CJK SC"));
    saveScreenshot(&label, QStringLiteral("fit-program-face"));
    for (const QString& face : {QGuiApplication::font().family(), MapFontFace(QStringLiteral("宋体")),
                                MapFontFace(QStringLiteral("黑体")), MapFontFace(QStringLiteral("楷体_GB2312"))}) {
        // QRawFont asks one physical font what it holds. Ordinary drawing would hide a gap by
        // taking the glyph from a fallback face.
        const QRawFont raw = QRawFont::fromFont(QFont(face));
        ASSERT_TRUE(raw.isValid()) << face.toStdString();
        QString missing;
        // UCS-4 keeps characters beyond the basic plane whole instead of as two surrogates.
        // Control characters, such as the tabs and line ends of the files, and the byte order mark
        // need no glyph and are skipped.
        for (const char32_t c : shown.toUcs4())
            if (c >= 0x20 && c != 0xFEFF && !raw.supportsCharacter(c) && !missing.contains(QString::fromUcs4(&c, 1)))
                missing += QString::fromUcs4(&c, 1);
        EXPECT_TRUE(missing.isEmpty()) << face.toStdString() << " lacks " << missing.toStdString();
    }
}

TEST(DialogUnits, ConvertFromTheFontsBaseUnits)
{
    const DialogUnits units(MakeProgramFont(QStringLiteral("宋体"), 9));
    ASSERT_GT(units.baseWidth(), 0);
    ASSERT_GT(units.baseHeight(), 0);
    // Four horizontal units make one base width and eight vertical units one base height.
    EXPECT_EQ(units.toPixelsX(4), units.baseWidth());
    EXPECT_EQ(units.toPixelsY(8), units.baseHeight());
    EXPECT_EQ(units.toPixelsX(0), 0);
    // The right edge is converted from 7 + 21 = 28 as a whole, not by adding a converted width to
    // a converted left edge, so rounding cannot open a gap between neighbours. QRect::right() is
    // the last pixel inside, hence the + 1.
    const QRect r = units.toPixels(7, 13, 21, 21);
    EXPECT_EQ(r.left(), units.toPixelsX(7));
    EXPECT_EQ(r.right() + 1, units.toPixelsX(28));
    // Larger fonts give larger dialogs.
    const DialogUnits larger(MakeProgramFont(QStringLiteral("宋体"), 18));
    EXPECT_GT(larger.toPixelsX(100), units.toPixelsX(100));
    EXPECT_GT(larger.toPixelsY(100), units.toPixelsY(100));
}

TEST(FontMeasure, AverageCharSize)
{
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    const QFont font = DefaultGuiFont();
    const QSize size = GetAverageCharSize(&painter, &font);
    EXPECT_GT(size.width(), 0);
    // The measured height may exceed the font metrics by one pixel at most.
    EXPECT_GE(size.height(), QFontMetrics(font, &image).height());
    EXPECT_LE(size.height(), QFontMetrics(font, &image).height() + 1);
    // A null painter or font gives an empty size instead of a crash.
    EXPECT_EQ(GetAverageCharSize(nullptr, &font), QSize(0, 0));
    EXPECT_EQ(GetAverageCharSize(&painter, nullptr), QSize(0, 0));
    EXPECT_EQ(GetDefaultFontHeight(), GetFontHeight(font));
    EXPECT_GT(GetDefaultFontAveCharWidth(), 0);
}

// The largest size at most the font's own whose line fits, as found by stepping down one
// size at a time; never below 6.
TEST(FontMeasure, FittingHeightIsTheLargestSizeThatFits)
{
    for (const QString& face : {MapFontFace(QStringLiteral("宋体")), DefaultGuiFont().family()}) {
        for (int own : {9, 12, 16, 24}) {
            QFont font(face);
            font.setPixelSize(own);
            for (int height = 1; height <= 40; ++height) {
                QFont expected = font;
                // Works out the answer by plain stepping. At height 1 nothing fits, so the loop
                // stops at 6 and that size is expected although its line is too tall.
                int size = own;
                while (size > 6 && QFontMetrics(expected).height() > height)
                    expected.setPixelSize(--size);
                EXPECT_EQ(FontFittingHeight(font, height).pixelSize(), size)
                    << face.toStdString() << " " << own << " px in " << height << " px";
            }
        }
    }
}

TEST(IconTable, LoadsIconsByNumber)
{
    EXPECT_TRUE(HasIconId(IconQuestion));
    EXPECT_FALSE(LoadIconById(IconHand).isNull());
    EXPECT_EQ(IconDefaultSize(IconExclamation), QSize(32, 32));
    EXPECT_FALSE(HasIconId(999999));
    EXPECT_TRUE(LoadIconById(999999).isNull());
    EXPECT_TRUE(IconDefaultSize(0).isEmpty());
    const QPixmap pixmap = LoadIconById(IconAsterisk).pixmap(32, 32);
    ASSERT_FALSE(pixmap.isNull());
    // The centre of the 32 × 32 picture must not be fully transparent, which a blank pixmap would
    // be.
    EXPECT_GT(qAlpha(pixmap.toImage().pixel(16, 16)), 0);
}
