// The diary page: its header band with date, weekday and weather, and a picture of a page.
#include "controls/editor/CDiaryEdit.h"
#include "support/Screenshot.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QTemporaryDir>

// The labels are built without a widget. The weekday is worked out from the date, and an invalid
// date or an empty weather leaves the label alone.
TEST(CDiaryEdit, HeaderTexts)
{
    EXPECT_EQ(CDiaryEdit::DateLabel(CDateTime(2012, 5, 17)),
              QStringLiteral("日期：2012年05月17日（星期四）"));
    EXPECT_EQ(CDiaryEdit::DateLabel(CDateTime(2023, 1, 1)),
              QStringLiteral("日期：2023年01月01日（星期日）"));
    EXPECT_EQ(CDiaryEdit::DateLabel(CDateTime::Invalid()), QStringLiteral("日期："));
    EXPECT_EQ(CDiaryEdit::WeatherLabel(QString()), QStringLiteral("天气："));
    EXPECT_EQ(CDiaryEdit::WeatherLabel(QStringLiteral("晴")), QStringLiteral("天气：晴"));
}

namespace {
// Pixels of the band that are plainly red: the header text in 0x0000FF.
int RedPixels(const QImage& image, const QRect& area)
{
    // QRect's right() and bottom() are the last pixels inside, hence the <=. The thresholds take
    // solid strokes and skip the faint pixels at their edges; the area must lie within the image.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                ++count;
        }
    return count;
}
} // namespace

TEST(CDiaryEdit, HeaderColoursAndFontShowInTheBand)
{
    CDiaryEdit edit;
    EXPECT_EQ(edit.GetHeaderColor(), COLORREF(0xFFDCDC));
    EXPECT_EQ(edit.headerFont().pixelSize(), 20);
    edit.resize(400, 200);
    edit.SetDate(CDateTime(2012, 5, 17));
    // A weight above 0 is bold; the colour is the text's.
    edit.SetHeaderFont(QStringLiteral("楷体_GB2312"), 18, 0x0000FF, 700, true, false, false);
    EXPECT_EQ(edit.headerFont().pixelSize(), 18);
    EXPECT_TRUE(edit.headerFont().bold());
    EXPECT_TRUE(edit.headerFont().italic());
    // The band colour shows at the next paint: lightened at the top, itself at the foot.
    edit.SetHeaderColor(0xC0FFC0);
    // 30 pixels are left out on each side, so half = 170: the date is looked for in x 30 to 199
    // and the weather in 200 to 369. The height stops one row short to keep out the line at the
    // band's foot.
    const int half = (400 - 60) / 2;
    const QRect dateHalf(30, 0, half, CDiaryEdit::BandHeight - 1);
    const QRect weatherHalf(30 + half, 0, half, CDiaryEdit::BandHeight - 1);
    QImage image = edit.grab().toImage();
    // Halfway from 0xC0 to white's 0xFF is 0xDF; green is at 0xFF already and cannot get lighter.
    EXPECT_NEAR(image.pixelColor(2, 0).red(), 0xDF, 2);
    EXPECT_EQ(image.pixelColor(2, 0).green(), 0xFF);
    // BandHeight - 2 is the last row of the band's own colour, just above the navy line.
    EXPECT_EQ(image.pixelColor(2, CDiaryEdit::BandHeight - 2).green(), 0xFF);
    EXPECT_LT(image.pixelColor(2, CDiaryEdit::BandHeight - 2).red(), 0xC8);
    EXPECT_GT(RedPixels(image, dateHalf), 20) << "the date in the header colour";
    // Counted before the weather is set, as the base that the later count has to exceed.
    const int weatherLabelOnly = RedPixels(image, weatherHalf);
    EXPECT_GT(weatherLabelOnly, 0) << "天气： alone";

    edit.SetWeather(QStringLiteral("多云转晴"));
    image = edit.grab().toImage();
    EXPECT_GT(RedPixels(image, weatherHalf), weatherLabelOnly) << "the weather after its label";
}

TEST(CDiaryEdit, BandSitsAboveTheText)
{
    CDiaryEdit edit;
    edit.resize(320, 240);
    edit.SetText(QStringLiteral("今天"));
    // The band and the body are laid out by the paint.
    const QImage image = edit.grab().toImage();
    EXPECT_EQ(edit.bodyRect().top(), CDiaryEdit::BandHeight);
    EXPECT_EQ(edit.headerRect(), QRect(0, 0, 320, CDiaryEdit::BandHeight));
    EXPECT_EQ(image.pixelColor(5, CDiaryEdit::BandHeight - 1), QColor(0, 0, 0x80))
        << "navy line at the band's foot";
    EXPECT_EQ(image.pixelColor(5, CDiaryEdit::BandHeight + 5), QColor(Qt::white));
}

TEST(CDiaryEdit, ScreenshotOfADiaryPage)
{
    // Declared before the edit, so the picture's folder outlasts the widget that shows it;
    // QTemporaryDir removes it at the end of the test.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("paper.png"));
    QImage paper(64, 64, QImage::Format_RGB32);
    paper.fill(QColor(250, 235, 200));
    QPainter painter(&paper);
    painter.setPen(QColor(200, 160, 110));
    painter.drawLine(0, 63, 63, 63);
    painter.drawEllipse(QPoint(32, 32), 20, 20);
    painter.end();
    ASSERT_TRUE(paper.save(path));

    CDiaryEdit edit;
    edit.resize(600, 330);
    edit.SetDate(CDateTime(2012, 5, 17));
    edit.SetWeather(QStringLiteral("晴转多云"));
    edit.SetBkPicture(path, 12, 30);
    edit.SetTextFont(QStringLiteral("宋体"), 14, 0x402000, 0, false, false, false);
    edit.SetText(QStringLiteral("今天早上起得很早，窗外的小鸟叫个不停。吃过早饭，我和妹妹去公园散步，"
                                "看见湖边的柳树已经发芽了，春天真的来了！\r\n"
                                "下午读了一会儿书，又给奶奶打了电话。她说：“家里一切都好，别挂念。”"));
    const QString file = saveScreenshot(&edit, QStringLiteral("diary_page"));
    EXPECT_FALSE(file.isEmpty());
    // The text has two paragraphs, so a third line proves that at least one of them was wrapped at
    // this width.
    EXPECT_GE(edit.layout().lineCount(), 3) << "wrapped";
}
