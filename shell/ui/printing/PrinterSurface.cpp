/*
 * Draws a document on a QPrinter through one QPainter that is active from StartDoc until EndDoc,
 * AbortDoc or destruction. Positions, font sizes and text widths are all in twips, which works
 * because StartDoc scales the painter by resolution / 1440. Font and text colour are kept in
 * members, so they can be set before the painter is active; the drawing methods do nothing outside
 * a document.
 */
#include "PrinterSurface.h"

#include "foundation/text/ConstTexts.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/QtColor.h"

#include <QFile>
#include <cmath>
#include <QFontMetricsF>
#include <QPrinter>

namespace {
constexpr int TwipsPerInch = 1440;
}

PrinterSurface::PrinterSurface(QPrinter* printer)
    : m_printer(printer),
      m_font(MapFontFace(ConstText::FontSong))
{
    m_font.setStyleHint(QFont::Serif);
    m_font.setWeight(QFont::Normal);
}

PrinterSurface::~PrinterSurface()
{
    if (m_painter.isActive())
        m_painter.end();
}

TwipRect PrinterSurface::PageRect() const
{
    // At 600 dpi a printable width of 4800 pixels gives 4800 * 1440 / 600 = 11520 twips. The lower
    // bound of 1 keeps a resolution of 0 from dividing by zero.
    const int dpi = qMax(1, m_printer->resolution());
    const QRect paint = m_printer->pageLayout().paintRectPixels(dpi);
    return {0, 0, int(qint64(paint.width()) * TwipsPerInch / dpi), int(qint64(paint.height()) * TwipsPerInch / dpi)};
}

bool PrinterSurface::StartDoc(const QString& name)
{
    m_printer->setDocName(name);
    m_pagesStarted = 0;
    if (!m_painter.begin(m_printer))
        return false;
    const qreal scale = qreal(qMax(1, m_printer->resolution())) / TwipsPerInch;
    m_painter.scale(scale, scale);
    m_painter.setBackgroundMode(Qt::TransparentMode);
    m_painter.setBrush(Qt::NoBrush);
    // A height of 0 means SetFontHeight has not been called yet. A font chosen before the document
    // has to be set again here, because begin resets the painter's state.
    if (m_fontHeight > 0)
        m_painter.setFont(m_font);
    return true;
}

void PrinterSurface::EndDoc()
{
    if (m_painter.isActive())
        m_painter.end();
}

void PrinterSurface::AbortDoc()
{
    // The abort has to come before the painter's end, which would complete the document.
    const bool aborted = m_printer->abort();
    if (m_painter.isActive())
        m_painter.end();
    // A PDF file cannot be aborted while it is written: the unfinished file goes.
    if (!aborted && m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty())
        QFile::remove(m_printer->outputFileName());
}

// Only the second and later calls ask the printer for a new page; asking on the first would leave
// an empty page in front.
bool PrinterSurface::StartPage()
{
    // The painter's first page begins with the document.
    if (m_pagesStarted++ == 0)
        return m_painter.isActive();
    return m_printer->newPage();
}

void PrinterSurface::SetFontHeight(int twips)
{
    m_fontHeight = twips;
    // The height is the font's cell height, as printers take it: ascent and descent together.
    QFont probe = m_font;
    // Measured at a large size for precision: if the cell is 1250 high at 1000 pixels, a height of
    // 200 twips gives a pixel size of 200 * 1000 / 1250 = 160.
    probe.setPixelSize(1000);
    const qreal cell = qMax<qreal>(1.0, QFontMetricsF(probe).height());
    m_font.setPixelSize(qMax(1, int(qreal(twips) * 1000 / cell)));
    if (m_painter.isActive())
        m_painter.setFont(m_font);
}

void PrinterSurface::SetTextColor(COLORREF colour)
{
    m_textColor = ToQColor(colour);
}

int PrinterSurface::TextWidth(const QString& text) const
{
    // The font's pixel size is in twips: the painter's scale maps one unit to one twip.
    return int(std::ceil(QFontMetricsF(m_font).horizontalAdvance(text)));
}

void PrinterSurface::DrawText(const TwipRect& rect, const QString& text, Qt::Alignment align)
{
    if (!m_painter.isActive() || text.isEmpty())
        return;
    m_painter.setPen(m_textColor);
    // Clipped at the sides only, so a long cell text stays in its column.
    m_painter.setClipRect(QRect(rect.left, rect.top - rect.height(), rect.width(), 3 * rect.height()));
    m_painter.drawText(QRect(rect.left, rect.top, rect.width(), rect.height()),
                       int(align) | Qt::TextSingleLine | Qt::TextDontClip, text);
    // Switched off again, or the lines and rectangles drawn next would be cut to this cell.
    m_painter.setClipping(false);
}

void PrinterSurface::DrawLine(int x1, int y1, int x2, int y2)
{
    if (!m_painter.isActive())
        return;
    m_painter.setPen(QPen(Qt::black, PenWidth, Qt::SolidLine, Qt::FlatCap));
    m_painter.drawLine(x1, y1, x2, y2);
}

void PrinterSurface::DrawRect(const TwipRect& rect)
{
    if (!m_painter.isActive())
        return;
    m_painter.setPen(QPen(Qt::black, PenWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.drawRect(QRect(rect.left, rect.top, rect.width(), rect.height()));
}
