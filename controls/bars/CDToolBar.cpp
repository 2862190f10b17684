/*
 * Draws the toolbar and turns mouse input into commands. m_buttons holds the items, their widths
 * and the hit test; m_hovered and m_pressed hold button ids, with -1 for none, and decide how
 * paintButton draws. A click on a button's face queues commandTriggered on release, while a press
 * on the arrow opens the CDTBList, which reports back through picked and pressEnded. Widths depend
 * on the font and icon size, so code that walks or hit-tests buttons calls ensureLayout first
 * where the layout may be stale.
 */
#include "CDToolBar.h"

#include "CDTBList.h"
#include "controls/buttons/ExButtonPainter.h"

#include "foundation/paint/AlphaDrawing.h"
#include "foundation/paint/ColorMath.h"
#include "foundation/text/ConstTexts.h"
#include "foundation/paint/DrawingHelpers.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/text/StringTable.h"
#include "foundation/paint/QtColor.h"
#include "foundation/paint/SystemColors.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {
constexpr COLORREF Grey = 0x808080;
constexpr COLORREF White = 0xFFFFFF;
constexpr int ArrowPart = 14; // the arrow's share of a button's face

// Each channel is clamped on its own, so a light colour cannot wrap round: 250 + 30 gives 255, and
// 240 - 15 gives 225.
COLORREF shifted(COLORREF c, int delta)
{
    return RGB(qBound(0, GetRValue(c) + delta, 255), qBound(0, GetGValue(c) + delta, 255),
               qBound(0, GetBValue(c) + delta, 255));
}

// bottom is exclusive: 6 to Height - 5 paints rows 6 to 30.
void vLine(QPainter& painter, int x, int top, int bottom, COLORREF colour)
{
    painter.fillRect(QRect(x, top, 1, bottom - top), ToQColor(colour));
}
} // namespace

CDToolBar::CDToolBar(QWidget* parent)
    : QWidget(parent)
    , m_back(CachedSystemColors().controlFace)
    , m_font(DefaultGuiFont())
{
    // Without tracking, Qt sends moves only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    setFixedHeight(Height);
}

CDToolBar::~CDToolBar() = default;

bool CDToolBar::Create(QWidget* parent, const QRect& rect, int id)
{
    // setParent hides the widget, hence the show() below. The height in rect gives way to the
    // fixed height set in the constructor.
    setParent(parent);
    setObjectName(QString::number(id));
    setGeometry(rect);
    show();
    return true;
}

QSize CDToolBar::sizeHint() const
{
    return QSize(400, Height);
}

void CDToolBar::AddButton(unsigned id, int kind, unsigned textId, unsigned tooltipId, unsigned iconId,
                          unsigned command)
{
    if (m_buttons.AddButton(id, kind, textId, tooltipId, iconId, command))
        update();
}

void CDToolBar::AddButton(unsigned id, int kind, const QString& text, unsigned tooltipId, unsigned iconId,
                          unsigned command)
{
    if (m_buttons.AddButton(id, kind, 0, tooltipId, iconId, command, text))
        update();
}

void CDToolBar::AddDropDownItem(unsigned id, int kind, const QString& text, unsigned iconId, unsigned command)
{
    m_buttons.AddDropDownItem(id, kind, text, iconId, command);
}

void CDToolBar::SetButtonNotifyWnd(unsigned id, QObject* notify)
{
    m_buttons.SetButtonNotify(id, notify);
}

void CDToolBar::EnableButton(unsigned id, bool enabled)
{
    // An unknown id or an unchanged state ends here without a repaint.
    const ToolBarItem* b = m_buttons.button(id);
    if (!b || b->enabled == enabled)
        return;
    m_buttons.EnableButton(id, enabled);
    update();
}

void CDToolBar::RemoveAllButtons()
{
    // Closed while the buttons still exist, since hiding calls back into pressEnded.
    if (isListOpen())
        m_list->hide();
    m_buttons.RemoveAllButtons();
    m_hovered = m_pressed = -1;
    m_pressedOnArrow = false;
    update();
}

void CDToolBar::SetBkColor(COLORREF colour)
{
    m_back = colour;
    update();
}

void CDToolBar::SetIconSize(int size)
{
    if (size == m_iconSize)
        return;
    m_iconSize = size;
    // Widths include the icon, so they are recomputed at once rather than at the next
    // ensureLayout.
    m_buttons.layout([this](const QString& t) { return textWidth(t); }, m_iconSize);
    update();
}

QFont CDToolBar::SetFont(const QFont& font)
{
    const QFont previous = m_font;
    m_font = font;
    m_buttons.layout([this](const QString& t) { return textWidth(t); }, m_iconSize);
    update();
    return previous;
}

// etched matters only with bottomLine set, and colour only when etched is off: the etched line
// uses fixed grey and white.
void CDToolBar::SetLines(bool bottomLine, bool etched, COLORREF colour)
{
    m_bottomLine = bottomLine;
    m_etched = etched;
    m_lineColor = colour;
    update();
}

bool CDToolBar::isListOpen() const
{
    return m_list && m_list->isVisible();
}

int CDToolBar::textWidth(const QString& text) const
{
    return QFontMetrics(m_font).horizontalAdvance(text);
}

void CDToolBar::ensureLayout()
{
    if (m_buttons.layoutDirty())
        m_buttons.layout([this](const QString& t) { return textWidth(t); }, m_iconSize);
}

void CDToolBar::paintEvent(QPaintEvent*)
{
    ensureLayout();
    QPainter painter(this);
    const int w = width();
    const int h = height();
    FillGradientRect(painter, 0, 0, w, h, LightenColor(m_back, 1.0), m_back, GradientVertical);
    painter.fillRect(QRect(0, 0, w, 1), ToQColor(Grey));
    painter.fillRect(QRect(0, 1, w, 1), ToQColor(White));
    if (m_bottomLine) {
        if (m_etched) {
            painter.fillRect(QRect(0, h - 2, w, 1), ToQColor(Grey));
            painter.fillRect(QRect(0, h - 1, w, 1), ToQColor(White));
        } else {
            painter.fillRect(QRect(0, h - 1, w, 1), ToQColor(m_lineColor));
        }
    }
    painter.setFont(m_font);
    // Positions are not read from the items but summed from their widths. event() repeats this
    // walk for tooltips, so a change to the start or the step belongs in both.
    int x = ToolBarButtons::FirstLeft;
    for (const ToolBarItem& button : m_buttons.buttons()) {
        if (button.isSeparator()) {
            vLine(painter, x + 1, 6, Height - 5, Grey);
            vLine(painter, x + 2, 6, Height - 5, White);
        } else {
            paintButton(painter, button, x);
        }
        x += button.width;
    }
}

void CDToolBar::paintButton(QPainter& painter, const ToolBarItem& button, int x)
{
    const int id = int(button.id);
    const int w = button.width;
    const bool hovered = m_hovered == id;
    const bool pressed = m_pressed == id;
    // The content moves by a pixel only while the pointer is still over the pressed button and the
    // press was not on its arrow.
    const bool pressedLook = hovered && pressed && !m_pressedOnArrow;
    const int shift = pressedLook ? 1 : 0;
    const QRect face(x, 3, w, Height - 2 - 3);

    if (button.enabled) {
        QRect fill;
        COLORREF brush = 0;
        // While held, only the pressed part darkens. For a button with an arrow at x = 100 and 60
        // wide, the face part covers 100 to 145 and the arrow part 146 to 158.
        if (pressed && hovered) {
            brush = shifted(m_back, -15);
            if (!button.hasArrow())
                fill = face;
            else if (m_pressedOnArrow)
                fill = QRect(x + w - ArrowPart, 3, ArrowPart - 1, face.height());
            else
                fill = QRect(x, 3, w - ArrowPart, face.height());
        } else if ((pressed && !hovered) || (hovered && m_pressed < 0)) {
            // Two cases light the whole face: a held press whose pointer has moved away, and plain
            // hovering with nothing pressed. Other buttons passed over during a press stay flat.
            brush = shifted(m_back, 30);
            fill = face;
        }
        // fill stays empty when no state applies, and the button then shows just the bar's
        // gradient.
        if (!fill.isEmpty()) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(ToQColor(Grey));
            painter.setBrush(ToQColor(brush));
            // The half-pixel inset puts the one-pixel outline on pixel centres; with antialiasing
            // it would otherwise smear over two pixels.
            painter.drawRoundedRect(QRectF(fill).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
            painter.restore();
        }
    }

    if (button.iconId != 0) {
        // Centres the icon in the face, rounding down: for 24 pixels, (36 - 24 - 5) / 2 is 3, plus
        // 3 gives row 6, or 7 when pressed.
        const int top = (Height - m_iconSize - 5) / 2 + 3 + shift;
        DrawIconState(painter, int(button.iconId), x + 1 + shift, top, x + 1 + shift + m_iconSize, top + m_iconSize,
                      button.enabled);
    }

    if (button.hasArrow()) {
        // The divider before the arrow shows while hovering, and goes once a press shades one part
        // by itself.
        if (hovered && m_pressed < 0 && button.enabled) {
            vLine(painter, x + w - 13, 6, Height - 5, Grey);
            vLine(painter, x + w - 12, 6, Height - 5, White);
        }
        DrawArrow(painter, x + w - 13, 3, x + w - 2, Height - 2, ArrowDown, ArrowSmall, pressed && m_pressedOnArrow,
                  button.enabled);
    }

    // A button without an icon starts its caption where the icon would be.
    const int textLeft = x + (button.iconId != 0 ? m_iconSize : 0) + 2;
    QRect text(textLeft + shift, 3 + shift, x + w - textLeft, Height - 2 - 3);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    const QString caption = button.caption();
    if (button.enabled) {
        painter.setPen(Qt::black);
        painter.drawText(text, flags, caption);
    } else {
        painter.setPen(ToQColor(White));
        // The white copy, one pixel down and right, goes first so that the grey text lies over it
        // and looks engraved.
        painter.drawText(text.translated(1, 1), flags, caption);
        painter.setPen(ToQColor(Grey));
        painter.drawText(text, flags, caption);
    }
}

void CDToolBar::mouseMoveEvent(QMouseEvent* event)
{
    ensureLayout();
    const QPoint p = event->position().toPoint();
    const auto hit = m_buttons.hitTest(p.x(), p.y(), Height);
    const int id = hit ? int(hit->id) : -1;
    // Moves within the same button change nothing, so they cause no repaint.
    if (id != m_hovered) {
        m_hovered = id;
        update();
    }
}

void CDToolBar::leaveEvent(QEvent* event)
{
    m_hovered = -1;
    update();
    QWidget::leaveEvent(event);
}

void CDToolBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    ensureLayout();
    const QPoint p = event->position().toPoint();
    const auto hit = m_buttons.hitTest(p.x(), p.y(), Height);
    const ToolBarItem* button = hit ? m_buttons.button(hit->id) : nullptr;
    if (!button || !button->enabled)
        return QWidget::mousePressEvent(event);
    // Set before openList, because a press that closes an open list runs pressEnded there, which
    // must be able to clear these fields again.
    m_pressed = int(hit->id);
    m_pressedOnArrow = hit->onArrow;
    if (hit->onArrow)
        openList(hit->id, hit->left);
    update();
}

void CDToolBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a quick pair as a double click; without this, fast clicking
    // would lose every other command.
    mousePressEvent(event);
}

void CDToolBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_pressed < 0)
        return QWidget::mouseReleaseEvent(event);
    const QPoint p = event->position().toPoint();
    const auto hit = m_buttons.hitTest(p.x(), p.y(), Height);
    // A click counts only if press and release fall on the same button and neither is on its
    // arrow. Dragging off before release cancels it.
    if (hit && int(hit->id) == m_pressed && !m_pressedOnArrow && !hit->onArrow) {
        const unsigned command = m_buttons.button(hit->id)->command;
        // Queued, so the slot runs after the fields below are reset and may rebuild the toolbar.
        // The command is copied because the button may be gone by then, and a call still pending
        // is dropped if the toolbar is destroyed.
        QMetaObject::invokeMethod(this, [this, command] { emit commandTriggered(command); }, Qt::QueuedConnection);
    }
    m_hovered = hit ? int(hit->id) : -1;
    m_pressed = -1;
    m_pressedOnArrow = false;
    update();
}

void CDToolBar::openList(unsigned id, int buttonLeft)
{
    if (!m_list)
        m_list = new CDTBList(this);
    if (m_list->isVisible()) {
        m_list->hide(); // a second press on the arrow closes the list
        return;
    }
    m_list->SetFont(m_font);
    // Passed on at each opening, so changes made by SetFont or SetBkColor since the last one reach
    // the list.
    m_list->SetColors(LightenColor(m_back, 1.0), ListHighlight);

    ToolBarItem* button = m_buttons.button(id);
    // Entries stored with the button are shown as they are; a button without entries has its list
    // built now by whoever handles dropDownOpening.
    if (!button->items.isEmpty()) {
        ListOwnEntry(*button);
        m_list->SetItemHeight(m_iconSize);
        m_list->SetItems(*button);
    } else {
        // Old entries are cleared before the signal. The handler has to be connected directly,
        // since its AddDropDownItem calls must be finished when scratchHead() is read right after
        // the emit.
        m_buttons.clearScratch();
        emit dropDownOpening(id);
        button = m_buttons.button(id); // the handler may have rebuilt the toolbar
        ToolBarItem* head = m_buttons.scratchHead();
        if (!button || !head)
            return; // nothing to show
        head->id = id;
        head->notify = button->notify;
        head->listWidth = true;
        // The width is computed once for the whole list and copied to the entries below, so the
        // rows are equally wide.
        head->width = ToolBarButtons::CalcItemWidth(*head, [this](const QString& t) { return textWidth(t); },
                                                    m_iconSize);
        for (ToolBarItem& entry : head->items)
            entry.width = head->width;
        ListOwnEntry(*head);
        m_list->SetItemHeight(24);
        m_list->SetItems(*head);
    }
    // Height - 2 is 34, the first row below the button's face, which starts at 3 and is 31 high.
    m_list->ShowAt(mapToGlobal(QPoint(buttonLeft, Height - 2)));
}

void CDToolBar::picked(const DropDownList::Pick& pick)
{
    // This signal goes out at once and the command is queued, so a handler learns the position
    // before the command arrives.
    if (pick.notify)
        emit dropDownEntryPicked(pick.buttonId, pick.position);
    const unsigned command = pick.command;
    QMetaObject::invokeMethod(this, [this, command] { emit commandTriggered(command); }, Qt::QueuedConnection);
    m_pressed = -1;
    m_pressedOnArrow = false;
    update();
}

bool CDToolBar::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        ensureLayout();
        const auto* help = static_cast<QHelpEvent*>(event);
        const QPoint p = help->pos();
        int x = ToolBarButtons::FirstLeft;
        for (const ToolBarItem& b : m_buttons.buttons()) {
            const QRect tool(x, 6, b.width, 41 - 6);
            if (b.tooltipId != 0 && tool.contains(p)) {
                // Given the button's rectangle, Qt hides the tip when the pointer leaves it, so
                // the next button can show its own.
                QToolTip::showText(help->globalPos(), LoadStringText(int(b.tooltipId)), this, tool);
                return true;
            }
            x += b.width;
        }
        QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

// Both the list's release handler and its hideEvent call this for one press; the guard makes the
// later call harmless.
void CDToolBar::pressEnded()
{
    if (m_pressed < 0)
        return;
    m_pressed = -1;
    m_pressedOnArrow = false;
    update();
}

QRect CDToolBar::buttonRect(unsigned id)
{
    ensureLayout();
    const ToolBarItem* b = m_buttons.button(id);
    // The same rectangle paintButton uses as the face.
    return b ? QRect(m_buttons.left(id), 3, b->width, Height - 2 - 3) : QRect();
}
