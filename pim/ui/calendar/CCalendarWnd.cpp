/*
 * Draws one month of the calendar into an off-screen image and copies it to the window. Setters
 * change the state and call update(); the next paint loads the year's festivals if needed, and
 * paintMonth places the cells through CalendarLayout. While drawing, paintMonth also collects the
 * festival texts, the lines as drawn and the tooltip areas that the accessors and TipAt hand out,
 * so these describe the last drawing. m_layoutDone tells whether the tooltip areas still fit; a
 * new month, a reload or a resize resets it.
 */
#include "CCalendarWnd.h"

#include "controls/base/Draw3dRect.h"
#include "foundation/calendar/Clock.h"
#include "foundation/calendar/LunarCalendar.h"
#include "foundation/calendar/LunarNames.h"
#include "foundation/paint/AlphaDrawing.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/FontMeasure.h"
#include "foundation/paint/QtColor.h"
#include "pim/CalendarLayout.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

namespace {

QFont pixelFont(const char* face, int height, bool bold)
{
    QFont font(MapFontFace(QString::fromUtf8(face)));
    // Qt refuses a pixel size of 0 or less, which a very small window could give.
    font.setPixelSize(std::max(1, height));
    font.setBold(bold);
    return font;
}

} // namespace

CCalendarWnd::CCalendarWnd(QWidget* parent) : CWndWithMenu(parent)
{
    const QDate today = Clock::now().date();
    m_year = today.year();
    m_month = today.month();
    setMouseTracking(true);
}

void CCalendarWnd::SetMonth(int year, int month)
{
    if (year < 1900 || year > 2050 || month < 1 || month > 12)
        return;
    m_year = year;
    m_month = month;
    m_layoutDone = false;
    // Loads by m_year, so the new year has to be stored first.
    loadYear(true);
    update();
}

void CCalendarWnd::ReloadFestivals()
{
    // The year is still the same after an edit, so the read must not be skipped as unchanged.
    loadYear(false);
    m_layoutDone = false;
    update();
}

void CCalendarWnd::loadYear(bool onlyIfChanged)
{
    // The filter is asked at the time of the load; without one an empty string is passed.
    m_festa.LoadPersonalDates(m_year, onlyIfChanged, m_shareFilter ? m_shareFilter() : QString());
}

void CCalendarWnd::SetBkColor(COLORREF colour, bool dropPicture)
{
    m_bkColor = colour;
    if (dropPicture)
        m_picture.switchOff();
    update();
}

void CCalendarWnd::SetBkPicture(const QString& path, int mode, int option)
{
    Q_UNUSED(option);
    // The last decimal digit of the mode counts: 11 gives 1.
    m_picture.set(path, mode % 10, 0);
    update();
}

QString CCalendarWnd::TipAt(const QPoint& point) const
{
    // Areas are in window coordinates and come from the last paint that rebuilt them; before the
    // first paint the list is empty.
    for (const Tip& tip : m_tips)
        if (tip.area.contains(point))
            return tip.text;
    return QString();
}

QImage CCalendarWnd::Render()
{
    // A new QImage has undefined pixels, so both branches below fill the whole area first.
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    const QRect client = rect();
    // The picture is read only once the window has been shown: the first paint never waits for it.
    if (m_picture.isOn() && m_pictureReady && m_picture.prepare()) {
        painter.fillRect(client, ToQColor(m_bkColor));
        m_picture.paint(painter, client.size(), 0);
    } else {
        painter.fillRect(client, ToQColor(m_bkColor));
    }
    Draw3dRect(painter, client, 0x800000, 0x800000);
    paintMonth(painter, client);
    return image;
}

void CCalendarWnd::paintEvent(QPaintEvent*)
{
    // The constructor sets the year without loading it; a window painted before any SetMonth gets
    // its festivals here.
    if (m_festa.Year() != m_year)
        loadYear(true);
    const QImage image = Render();
    QPainter(this).drawImage(0, 0, image);
    // The first paint shows the plain colour; the timer then allows the picture and asks for a
    // second paint. With this window as its context, the call is dropped if the window is deleted
    // first.
    if (!m_pictureReady)
        QTimer::singleShot(1, this, [this] {
            m_pictureReady = true;
            update();
        });
    emit monthFestivalsDrawn(m_monthFestivals);
}

void CCalendarWnd::paintMonth(QPainter& painter, const QRect& client)
{
    const CalendarLayout layout(client, m_year, m_month);
    // Tooltip areas are kept across repaints of the same layout, while the two lists below are
    // rebuilt at each drawing.
    if (!m_layoutDone)
        m_tips.clear();
    m_monthFestivals.clear();
    m_festivalLines.clear();
    const QFont titleFont = pixelFont("黑体", layout.TitleFontHeight(), true);
    const QFont numberFont = pixelFont("黑体", layout.NumberFontHeight(), true);
    const QFont dayFont = pixelFont("宋体", layout.DayTextFontHeight(), false);
    const QFont festivalFont = pixelFont("宋体", layout.FestivalFontHeight(), false);
    m_festivalFont = festivalFont;
    const int d = layout.NumberFontHeight();

    // The title, and the lunar year's name below the row's middle.
    const QRect titleRow = layout.Cell(0, 0).united(layout.Cell(0, 6));
    painter.setPen(ToQColor(m_titleColor));
    painter.setFont(titleFont);
    painter.drawText(titleRow, Qt::AlignCenter, QStringLiteral("%1年%2月").arg(m_year).arg(m_month));
    painter.setFont(numberFont);
    // Starts where the centred title ends: in a row 60 high with a title font of 20, the title
    // covers 20 to 40 and this line begins at (60 + 20) / 2 = 40.
    const QRect lunarLine(titleRow.left(), titleRow.top() + (titleRow.height() + layout.TitleFontHeight()) / 2,
                          titleRow.width(), d);
    painter.drawText(lunarLine, Qt::AlignCenter,
                     QStringLiteral("农历%1(%2)年").arg(GetYearText(m_year, 0), GetZodiacName(m_year)));

    static const char* const weekdays[] = {"Sun日", "Mon一", "Tue二", "Wed三", "Thu四", "Fri五", "Sat六"};
    painter.setFont(dayFont);
    for (int column = 0; column < CalendarLayout::Columns; ++column) {
        const bool weekend = column == 0 || column == 6;
        painter.setPen(ToQColor(weekend ? m_weekendColor : m_textColor));
        painter.drawText(layout.Cell(1, column), Qt::AlignCenter, QString::fromUtf8(weekdays[column]));
    }

    const QDate today = Clock::now().date();
    for (int day = 1; day <= layout.DaysInMonth(); ++day) {
        const QRect cell = layout.DayCell(day);
        const int column = layout.DayColumn(day);
        const COLORREF colour = column == 0 || column == 6 ? m_weekendColor : m_textColor;
        const QString festival = m_festa.GetFestivalText(m_year, m_month, day, CCKCalFesta::AllKinds);
        QRect left = cell;
        if (!festival.isEmpty()) {
            m_monthFestivals.append(festival);
            // A day with a festival gives up its right half; other days use the whole cell.
            left.setWidth(cell.width() / 2);
        }
        // Drawn before the texts, so that they stay on top. QRect::right() is left + width - 1,
        // hence the + 1 for the outer edge.
        if (today.year() == m_year && today.month() == m_month && today.day() == day)
            FillTransparentShape(painter, cell.left(), cell.top(), cell.right() + 1, cell.bottom() + 1, 0x00FF00, 70,
                                 ShapeEllipse);
        painter.setPen(ToQColor(colour));
        painter.setFont(numberFont);
        painter.drawText(QRect(left.left(), left.top(), left.width(), d), Qt::AlignCenter, QString::number(day));
        painter.setFont(dayFont);
        painter.drawText(QRect(left.left(), left.top() + d, left.width(), left.height() - d),
                         Qt::AlignHCenter | Qt::AlignTop, GetCalendarDayText(m_year, m_month, day));
        if (festival.isEmpty())
            continue;
        // Without this test a repaint would add the same areas again.
        if (!m_layoutDone)
            m_tips.append({CalendarLayout::TipRect(cell), festival});
        // Takes the rest of an odd width: of 101 pixels the left part gets 50 and this one 51.
        const QRect right(cell.left() + cell.width() / 2, cell.top(), cell.width() - cell.width() / 2, cell.height());
        painter.setFont(festivalFont);
        painter.setPen(ToQColor(m_titleColor));
        const int lineHeight = QFontMetrics(festivalFont).height();
        const QStringList lines = FitFestivalText(festival, right.size(), lineHeight, WidthIn(festivalFont));
        // Centres the block of lines: three lines of 14 in a height of 60 start 9 below the top.
        // Text taller than the cell starts at its top edge.
        QRect line(right.left(), right.top() + std::max(0, (right.height() - int(lines.size()) * lineHeight) / 2),
                   right.width(), lineHeight);
        for (const QString& text : lines) {
            painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop, text);
            m_festivalLines.append({line, text});
            line.translate(0, lineHeight);
        }
    }
    m_layoutDone = true;
}

void CCalendarWnd::resizeEvent(QResizeEvent* event)
{
    // The cells depend on the window's size, so the tooltip areas must be collected again.
    m_layoutDone = false;
    CWndWithMenu::resizeEvent(event);
}

bool CCalendarWnd::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = TipAt(help->pos());
        // Hides the tip of the day just left; a shown tip stays for up to 20000 milliseconds.
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this, QRect(), 20000);
        return true;
    }
    return CWndWithMenu::event(event);
}
