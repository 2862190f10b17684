/*
 * Draws an address as underlined text and opens it when a left press is released over it. Press,
 * move and release share two flags, m_pressed and m_hover, which also decide whether textRect
 * shifts the text. The address is checked only at release, by browsableUrl, so one that cannot be
 * opened is still shown. The opener is shared by the whole program, not kept per link.
 */
#include "CHyperLink.h"

#include "foundation/text/ConstTexts.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/QtColor.h"
#include "foundation/paint/SystemColors.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
// A local static is built at first use, so it does not depend on the start-up order of other
// globals.
CHyperLink::UrlOpener& opener()
{
    static CHyperLink::UrlOpener function;
    return function;
}
} // namespace

CHyperLink::CHyperLink(QWidget* parent)
    : QWidget(parent)
    , m_back(CachedSystemColors().controlFace)
{
    setCursor(Qt::PointingHandCursor);
}

bool CHyperLink::Create(QWidget* parent, const QRect& rect, int id)
{
    setParent(parent);
    setObjectName(QString::number(id));
    setGeometry(rect);
    // setParent hides a widget, so it has to be shown again.
    show();
    return true;
}

void CHyperLink::SetURL(const QString& address)
{
    if (address == m_address)
        return;
    m_address = address;
    update();
}

void CHyperLink::SetColors(COLORREF back, COLORREF text)
{
    m_back = back;
    m_text = text;
    update();
}

QUrl CHyperLink::browsableUrl(const QString& address)
{
    // fromUserInput completes loose input: a bare host name becomes an http address, while an
    // absolute file path becomes a file URL, which the scheme list then refuses.
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    static const QStringList schemes = {"http", "https", "mailto"};
    if (!url.isValid() || !schemes.contains(url.scheme().toLower()))
        return QUrl();
    return url;
}

void CHyperLink::setUrlOpener(UrlOpener function)
{
    opener() = std::move(function);
}

QRect CHyperLink::textRect() const
{
    const QFontMetrics metrics(DefaultGuiFont());
    // Measured with the font that paintEvent uses, so that the underline matches the text.
    QRect box = metrics.boundingRect(QRect(0, 0, width(), height()), Qt::AlignLeft | Qt::AlignTop, m_address);
    box.moveTopLeft(QPoint(0, 0));
    if (m_address.isEmpty())
        box.setSize(QSize(0, 0));
    // Both flags are needed: dragging a press off the link moves the text back up, as the release
    // would then open nothing.
    if (m_pressed && m_hover)
        box.translate(0, 1);
    return box;
}

void CHyperLink::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_back));
    painter.setFont(DefaultGuiFont());
    painter.setPen(ToQColor(m_text));
    const QRect box = textRect();
    // The box starts at the left edge and fits the text, so centring in it does not move the text
    // away from the edge.
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, m_address);
    // The underline runs from the left edge to the text's end, one pixel below it.
    painter.fillRect(QRect(0, box.top() + box.height(), qMax(1, box.width()), 1), ToQColor(m_text));
}

void CHyperLink::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = true;
    // A press starts inside the widget, so hover is set without waiting for a move.
    m_hover = true;
    update();
}

void CHyperLink::mouseMoveEvent(QMouseEvent* event)
{
    // Hover is followed only during a press; after the release m_hover keeps its last value.
    if (!m_pressed)
        return;
    const bool inside = rect().contains(event->position().toPoint());
    if (inside == m_hover)
        return;
    m_hover = inside;
    setCursor(inside ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

// A press dragged out leaves the arrow; the hand is back once the mouse comes over the link.
void CHyperLink::enterEvent(QEnterEvent* event)
{
    if (!m_pressed)
        setCursor(Qt::PointingHandCursor);
    QWidget::enterEvent(event);
}

void CHyperLink::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return QWidget::mouseReleaseEvent(event);
    // Cleared before the opener runs, so the link no longer counts as pressed while the address is
    // being opened.
    m_pressed = false;
    update();
    if (!m_hover)
        return;
    const QUrl url = browsableUrl(m_address);
    if (url.isEmpty())
        return;
    // An empty function tests false and leaves the work to the desktop. Neither result is checked,
    // so opened tells that the address was handed over, not that a page appeared.
    if (opener())
        opener()(url);
    else
        QDesktopServices::openUrl(url);
    emit opened(url);
}
