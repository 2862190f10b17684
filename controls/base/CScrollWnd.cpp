/*
 * Turns mouse, wheel, key and timer input into scroll requests and paints the scrolled result.
 * Requests pass through the virtual OnHScroll and OnVScroll, which move the shared geometry and
 * call update(). The next paint lets DrawLayers fill the layer images, then composes background,
 * header, body, border and bars; direct-paint mode replaces the layers with DrawDirect. GetMemDC
 * makes layers on demand, and layout or size changes drop them. The pressed arrows, the drag start
 * and the last mouse position carry state from a press to the moves, timer ticks and release that
 * follow it.
 */
#include "CScrollWnd.h"

#include "LayerMemory.h"
#include "ScrollBorder.h"
#include "foundation/paint/ColorMath.h"
#include "foundation/text/ConstTexts.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/ScrollBarDrawing.h"
#include "foundation/paint/QtColor.h"
#include "foundation/paint/SystemColors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QWheelEvent>

namespace {

enum Arrow { Up = 0, Down = 1, Left = 2, Right = 3 };

} // namespace

CScrollWnd::CScrollWnd(QWidget* parent)
    : CWndWithMenu(parent), m_backColor(CachedSystemColors().controlFace)
{
    // Key scrolling needs the focus, which StrongFocus lets the window take by Tab or by click.
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not erase the background first, so each paint must cover the whole window:
    // paintEvent fills it in layer mode, and DrawDirect has to in direct-paint mode.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_geometry.resize(rect());
}

CScrollWnd::~CScrollWnd() = default;

bool CScrollWnd::Create(QWidget* parent, const QRect& rect, int id)
{
    if (!parent)
        return false;
    // setParent() hides a widget even if it was visible, so show() has to come after it.
    setParent(parent);
    setObjectName(QString::number(id));
    setGeometry(rect);
    show();
    return true;
}

void CScrollWnd::SetScrollSizes(int headerHeight, QSize total, QSize page, QSize line)
{
    // A hidden window gets its resize event only when shown; lay out for the size it has now.
    if (m_geometry.client() != rect()) {
        m_geometry.resize(rect());
        releaseLayers();
    }
    if (m_geometry.layout(headerHeight, total, page, line))
        releaseLayers();
}

void CScrollWnd::releaseLayers()
{
    // A null image fails GetMemDC's size test for a layer with an area, and paintEvent skips it
    // until it is made again.
    m_headerLayer = QImage();
    m_bodyLayer = QImage();
}

QImage* CScrollWnd::GetMemDC(int layer)
{
    // The pointer leads to a member whose image is replaced after a size change, so fetch it for
    // each drawing. New pixels are not cleared and may hold an older layer's content; the caller
    // must paint all of them.
    if (m_directPaint || (layer != HeaderLayer && layer != BodyLayer))
        return nullptr;
    QImage& image = layer == HeaderLayer ? m_headerLayer : m_bodyLayer;
    const QSize size = layer == HeaderLayer ? m_geometry.headerRect().size() : m_geometry.bodyRect().size();
    if (image.size() != size)
        image = LayerMemory::Image(size);
    return &image;
}

// Other bar numbers do nothing. The virtual handlers are used so that a derived class's added work
// also runs for scrolling requested by code.
void CScrollWnd::ScrollTo(int bar, int pos)
{
    // Straight to the position: going through a thumb position would round it to the thumb's scale.
    if (bar == int(ScrollBar::Horizontal))
        OnHScroll(ScrollCode::ToPosition, pos);
    else if (bar == int(ScrollBar::Vertical))
        OnVScroll(ScrollCode::ToPosition, pos);
}

void CScrollWnd::GetScrollOrigin(int* x, int* y) const
{
    if (x)
        *x = m_geometry.scrollX();
    if (y)
        *y = m_geometry.scrollY();
}

void CScrollWnd::SetInitialScrollPos(int x, int y)
{
    m_geometry.setInitialScrollPos(x, y);
}

void CScrollWnd::SetBorderStyle(int style)
{
    // The style comes back from the table, so an unknown number such as 9 is stored, and later
    // reported, as 0.
    const ScrollBorderStyle border = ScrollBorderFor(style);
    m_borderStyle = border.style;
    m_flatBars = border.flatBars;
    m_geometry.setBorderWidth(border.width);
    update();
}

void CScrollWnd::SetBkColor(int flag, COLORREF colour)
{
    m_backFlag = flag;
    m_backColor = colour;
    update();
}

void CScrollWnd::GetBkColor(int* flag, COLORREF* colour) const
{
    if (flag)
        *flag = m_backFlag;
    if (colour)
        *colour = m_backColor;
}

void CScrollWnd::SetScrollBarColor(COLORREF colour)
{
    m_barColor = colour;
    m_barLight = AverageColor(colour, 0xFFFFFF);
    update();
}

void CScrollWnd::SetDirectPaint(bool direct)
{
    if (direct == m_directPaint)
        return;
    // Layers are of no use while GetMemDC returns nullptr, and on the way back they must be drawn
    // anew.
    m_directPaint = direct;
    releaseLayers();
    update();
}

QFont CScrollWnd::GetDefaultFont() const
{
    return DefaultGuiFont();
}

// pos is a content position for ToPosition and a dragOffset result for ThumbTrack; line and page
// requests pass 0. update() only schedules a paint, so several scrolls in a row can share one.
void CScrollWnd::OnHScroll(ScrollCode code, int pos)
{
    m_geometry.scroll(ScrollBar::Horizontal, code, pos);
    update();
}

void CScrollWnd::OnVScroll(ScrollCode code, int pos)
{
    m_geometry.scroll(ScrollBar::Vertical, code, pos);
    update();
}

void CScrollWnd::scrollBar(ScrollBar bar, ScrollCode code, int pos)
{
    if (bar == ScrollBar::Horizontal)
        OnHScroll(code, pos);
    else
        OnVScroll(code, pos);
}

void CScrollWnd::resizeEvent(QResizeEvent* event)
{
    // Layer sizes are read from the geometry, so it must know the new client size before the next
    // GetMemDC.
    m_geometry.resize(rect());
    releaseLayers();
    CWndWithMenu::resizeEvent(event);
}

void CScrollWnd::drawFrame(QPainter& painter)
{
    DrawScrollBorder(painter, rect(), m_borderStyle);
    const int style = m_flatBars ? ScrollBarFlat : ScrollBarClassic;
    if (m_geometry.hasBar(ScrollBar::Horizontal))
        DrawHorzScrollBar(painter, style, m_geometry.barRect(ScrollBar::Horizontal),
                          m_geometry.thumbRect(ScrollBar::Horizontal), m_barLight, m_barColor,
                          {m_pressed[Left], m_pressed[Right]});
    if (m_geometry.hasBar(ScrollBar::Vertical))
        DrawVertScrollBar(painter, style, m_geometry.barRect(ScrollBar::Vertical),
                          m_geometry.thumbRect(ScrollBar::Vertical), m_barLight, m_barColor,
                          {m_pressed[Up], m_pressed[Down]});
    // Where both bars show, the corner square below the vertical bar belongs to neither. With a
    // bar top of 2 and a height of 180, the bar ends at row 181 and the square starts at row 182.
    if (m_geometry.hasBar(ScrollBar::Horizontal) && m_geometry.hasBar(ScrollBar::Vertical)) {
        const QRect v = m_geometry.barRect(ScrollBar::Vertical);
        painter.fillRect(QRect(v.left(), v.top() + v.height(), v.width(), ScrollGeometry::BarThickness),
                         ToQColor(m_barLight));
    }
}

void CScrollWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_directPaint) {
        DrawDirect(painter);
        drawFrame(painter);
        return;
    }
    // The rectangles are read after DrawLayers, so a layout changed there is already in them.
    DrawLayers();
    painter.fillRect(rect(), ToQColor(m_backColor));
    const QRect header = m_geometry.headerRect();
    const QRect body = m_geometry.bodyRect();
    // The isEmpty() test matters because LayerMemory gives an empty band an image at least one
    // pixel high, which must not be drawn.
    if (!m_headerLayer.isNull() && !header.isEmpty())
        painter.drawImage(header.topLeft(), m_headerLayer, QRect(QPoint(0, 0), header.size()));
    if (!m_bodyLayer.isNull() && !body.isEmpty())
        painter.drawImage(body.topLeft(), m_bodyLayer, QRect(QPoint(0, 0), body.size()));
    drawFrame(painter);
}

// Serves both real presses and the repeats of a held arrow. A repeat tests the pointer's present
// place again, so once it has left the arrows the timer is not restarted and the repeating ends.
bool CScrollWnd::pressOnBars(const QPoint& point, bool fromTimer)
{
    ScrollBar bar = ScrollBar::Horizontal;
    const ScrollBarPart part = m_geometry.hitTest(point, &bar);
    const bool horizontal = bar == ScrollBar::Horizontal;
    switch (part) {
    case ScrollBarPart::None:
        return false;
    case ScrollBarPart::ArrowStart:
    case ScrollBarPart::ArrowEnd: {
        const bool start = part == ScrollBarPart::ArrowStart;
        m_pressed[horizontal ? (start ? Left : Right) : (start ? Up : Down)] = true;
        scrollBar(bar, start ? ScrollCode::LineUp : ScrollCode::LineDown);
        // Each arrow step starts the timer again, so a held arrow scrolls at most about ten lines
        // a second.
        m_arrowTimer.start(ArrowRepeatMs, this);
        break;
    }
    case ScrollBarPart::TrackStart:
        scrollBar(bar, ScrollCode::PageUp);
        break;
    case ScrollBarPart::TrackEnd:
        scrollBar(bar, ScrollCode::PageDown);
        break;
    case ScrollBarPart::Thumb:
        // A repeat whose pointer has slid onto the thumb must not begin a drag: the release
        // handler clears arrows first and would leave the drag and the mouse grab in place.
        if (fromTimer)
            break;
        m_dragging = true;
        m_dragBar = bar;
        // The press point and the thumb as it was then stay fixed during the drag, so every move
        // is measured from the same start and rounding does not add up.
        m_dragPress = point;
        m_dragThumb = m_geometry.thumbRect(bar);
        // The grab keeps moves coming when the pointer leaves the window; mouseReleaseEvent must
        // release it.
        grabMouse();
        break;
    }
    update();
    return true;
}

void CScrollWnd::mousePressEvent(QMouseEvent* event)
{
    // Kept for timerEvent, which has no pointer position of its own.
    m_lastMouse = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        pressOnBars(m_lastMouse, false);
    CWndWithMenu::mousePressEvent(event);
}

// The base handler is not called, since QWidget's default passes a double click to mousePressEvent
// and the bar would be pressed twice.
void CScrollWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A second press: a double click on a bar scrolls twice.
    m_lastMouse = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        pressOnBars(m_lastMouse, false);
}

void CScrollWnd::mouseMoveEvent(QMouseEvent* event)
{
    m_lastMouse = event->position().toPoint();
    if (m_dragging) {
        const int offset = m_geometry.dragOffset(m_dragBar, m_dragPress, m_dragThumb, m_lastMouse);
        scrollBar(m_dragBar, ScrollCode::ThumbTrack, offset);
    }
    CWndWithMenu::mouseMoveEvent(event);
}

void CScrollWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const bool anyArrow = m_pressed[Up] || m_pressed[Down] || m_pressed[Left] || m_pressed[Right];
        if (anyArrow || m_arrowTimer.isActive()) {
            std::fill(std::begin(m_pressed), std::end(m_pressed), false);
            m_arrowTimer.stop();
            update();
        } else if (m_dragging) {
            m_dragging = false;
            releaseMouse();
            update();
        }
    }
    // Reached for every button: the base class opens the context menu on a right-button release.
    CWndWithMenu::mouseReleaseEvent(event);
}

void CScrollWnd::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_arrowTimer.timerId()) {
        CWndWithMenu::timerEvent(event);
        return;
    }
    // QBasicTimer fires repeatedly, so it is stopped here and pressOnBars decides whether another
    // step follows.
    m_arrowTimer.stop();
    if (m_pressed[Up] || m_pressed[Down] || m_pressed[Left] || m_pressed[Right])
        pressOnBars(m_lastMouse, true);
}

void CScrollWnd::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    // One event scrolls one line whatever its size, so deltas of 120 and 15 do the same. A turn
    // meant for another window is left to the base class to relay.
    if (!wheelBelongsElsewhere(event) && delta != 0)
        OnVScroll(delta > 0 ? ScrollCode::LineUp : ScrollCode::LineDown, 0);
    CWndWithMenu::wheelEvent(event);
}

void CScrollWnd::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: OnHScroll(ScrollCode::LineUp, 0); break;
    case Qt::Key_Right: OnHScroll(ScrollCode::LineDown, 0); break;
    case Qt::Key_Up: OnVScroll(ScrollCode::LineUp, 0); break;
    case Qt::Key_Down: OnVScroll(ScrollCode::LineDown, 0); break;
    case Qt::Key_PageUp: OnVScroll(ScrollCode::PageUp, 0); break;
    case Qt::Key_PageDown: OnVScroll(ScrollCode::PageDown, 0); break;
    default: CWndWithMenu::keyPressEvent(event); return;
    }
    // Scroll keys end here; other keys returned above through the base class, which lets the
    // parent have them.
    event->accept();
}
