/*
 * Puts a band above the text editor and paints a date label and a weather label into it. The
 * constructor reserves the band through the base class, which calls DrawHeader back while it
 * paints its layers. The setters store what the next DrawHeader reads: date, weather, font and
 * text colour.
 */
#include "CDiaryEdit.h"

#include "foundation/paint/AlphaDrawing.h"
#include "foundation/calendar/Clock.h"
#include "foundation/paint/ColorMath.h"
#include "foundation/text/ConstTexts.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/QtColor.h"

#include <QPainter>

namespace {
const QString DefaultHeaderFace = QStringLiteral("华文行楷");
constexpr COLORREF BandLine = 0x800000; // navy
} // namespace

CDiaryEdit::CDiaryEdit(QWidget* parent)
    : CImageEdit(parent), m_date(CDateTime::FromQDateTime(Clock::now()))
{
    // With a height of 0 the base would keep no room and would not call DrawHeader.
    SetHeaderHeight(BandHeight);
    // Two thirds of the band: 2 * 30 / 3 = 20 px.
    SetHeaderFont(DefaultHeaderFace, 2 * BandHeight / 3, 0xFF0000, 0, false, false, false);
}

void CDiaryEdit::SetDate(const CDateTime& date)
{
    m_date = date;
    update();
}

void CDiaryEdit::SetWeather(const QString& weather)
{
    m_weather = weather;
}

void CDiaryEdit::SetHeaderFont(const QString& face, int height, COLORREF colour, int weight, bool italic,
                               bool underline, bool strikeOut)
{
    // A fresh font, so that nothing set by an earlier call stays behind.
    m_headerFont = QFont();
    // The calligraphic face is rarely installed; the serif CJK face stands in for it.
    m_headerFont.setFamilies({MapFontFace(face), MapFontFace(ConstText::FontSong)});
    // QFont takes pixel sizes above 0 only.
    m_headerFont.setPixelSize(qMax(1, height));
    m_headerFont.setBold(weight > 0);
    m_headerFont.setItalic(italic);
    m_headerFont.setUnderline(underline);
    m_headerFont.setStrikeOut(strikeOut);
    m_headerColour = colour;
    update();
}

QString CDiaryEdit::DateLabel(const CDateTime& date)
{
    // An invalid date has no weekday to look up, so the label ends after its caption.
    if (!date.IsValid())
        return QStringLiteral("日期：");
    return QStringLiteral("日期：") + date.Format(QStringLiteral("%Y年%m月%d日")) + QStringLiteral("（星期")
           + ConstText::WeekdayLetters[std::size_t(date.GetDayOfWeek() - 1)] + QStringLiteral("）");
}

QString CDiaryEdit::WeatherLabel(const QString& weather)
{
    return QStringLiteral("天气：") + weather;
}

void CDiaryEdit::DrawHeader(QPainter& painter, const QRect& band)
{
    painter.save();
    // QRect's right() and bottom() are the last pixels inside, hence + 1 for the outer edges.
    FillGradientRect(painter, band.left(), band.top(), band.right() + 1, band.bottom() + 1,
                     LightenColor(m_bandColour, 1.0), m_bandColour, GradientVertical);
    // Drawn over the gradient, on the band's last pixel row (y 29 of 30).
    painter.fillRect(QRect(band.left(), band.bottom(), band.width(), 1), ToQColor(BandLine));

    const QRect inner = band.adjusted(30, 0, -30, 0);
    const QRect left(inner.left(), inner.top(), inner.width() / 2, inner.height());
    const QRect right = left.translated(left.width(), 0);
    painter.setFont(m_headerFont);
    painter.setPen(ToQColor(m_headerColour));
    // The date may run into the right half rather than be cut short in a narrow page.
    painter.drawText(left, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     DateLabel(m_date));
    // Without TextDontClip the weather stays within its own half.
    painter.drawText(right, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, WeatherLabel(m_weather));
    painter.restore();
}
