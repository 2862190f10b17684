/*
 * Runs the open list as a popup window: keys, mouse and wheel change the model's highlight or
 * filter or the scroll offset, and paintEvent() draws from those. A filter change is followed by
 * relayout(), which places window, scroller and foot button from one computed layout, so painting
 * and hit tests agree. A click on a row and Enter both end in CommitHot(), while Escape or a press
 * outside hides the list and leaves the chosen row as it was. Each showing has to start with
 * Open(), which drops the filter and highlight left by the last one.
 */
#include "CComboPopupWnd.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "foundation/paint/ColorMath.h"
#include "foundation/text/ConstTexts.h"
#include "foundation/text/TextFormat.h"
#include "foundation/text/WholeText.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/FontMeasure.h"
#include "foundation/paint/ScrollBarDrawing.h"
#include "foundation/paint/QtColor.h"
#include "foundation/paint/SystemColors.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

// Rows are 6/5 of the font height in whole pixels, so a height of 15 gives rows of 18. The foot
// button exists only with withButton; elsewhere its pointer is tested first.
CComboPopupWnd::CComboPopupWnd(QWidget* field, bool withButton)
    : QWidget(field, Qt::Popup),
      m_rowHeight(GetDefaultFontHeight() * 6 / 5),
      m_withButton(withButton),
      m_listColour(CachedSystemColors().controlWindow),
      m_buttonColour(CachedSystemColors().controlFace)
{
    setObjectName(QStringLiteral("ComboPopupWnd"));
    setAttribute(Qt::WA_NoMouseReplay); // a click on the field closes the list, no more
    // Without tracking, moves arrive only while a button is held, and the row under the cursor
    // would not light up.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFont(DefaultGuiFont());
    if (withButton) {
        m_footButton = new CButtonST(ConstText::ComboAdd, this);
        m_footButton->setFont(DefaultGuiFont());
        m_footButton->setObjectName(QString::number(kFootButtonId));
        // The keyboard focus must stay on the list, or arrows and typed text would stop reaching
        // keyPressEvent() after a click on the button.
        m_footButton->setFocusPolicy(Qt::NoFocus);
        connect(m_footButton, &QPushButton::clicked, this, [this] {
            // Hidden first, so that whatever answers the signal runs with the popup closed.
            hide();
            emit addRequested();
        });
        SetButtonColour(m_buttonColour);
    }
    m_arrowTimer.setInterval(200);
    connect(&m_arrowTimer, &QTimer::timeout, this, &CComboPopupWnd::repeatArrow);
}

void CComboPopupWnd::SetListColour(COLORREF colour)
{
    m_listColour = colour;
    update();
}

void CComboPopupWnd::SetButtonColour(COLORREF colour)
{
    m_buttonColour = colour;
    if (m_footButton)
        SetButtonBackColor(m_footButton, colour);
}

void CComboPopupWnd::SetButtonCaption(const QString& caption)
{
    if (m_footButton)
        m_footButton->setText(caption);
}

void CComboPopupWnd::Open(const QRect& fieldScreenRect)
{
    m_fieldRect = fieldScreenRect;
    // The filter goes before the highlight is set: SetFilter() may move the highlight to the first
    // shown row, and the chosen row needs a position among all rows.
    m_model.SetFilter(QString());
    m_model.SetHot(m_model.Chosen());
    relayout();
    const int position = m_model.ShownPosition(m_model.Hot());
    // Counted from offset 0, so a chosen row at position 20 gives (20 - 15 + 1) = 6 rows of offset
    // and stands last in view; positions 0 to 14 give 0.
    if (position >= 0)
        m_scroller.ScrollTo(ComboPopupLayout::KeepVisibleTop(position, true, m_rowHeight, kMaxRows, 0));
    show();
    activateWindow();
    setFocus(Qt::PopupFocusReason);
}

// Measures the rows now shown and derives all geometry from them, so the popup shrinks and grows
// as the filter changes. Needs m_fieldRect from Open().
void CComboPopupWnd::relayout()
{
    const QFontMetrics metrics(font());
    ComboPopupMetrics m;
    m.rowHeight = m_rowHeight;
    m.maxRows = kMaxRows;
    m.barWidth = kBarWidth;
    m.aveCharWidth = metrics.averageCharWidth();
    // Null when the filter leaves no row; the text width is then 0.
    const ComboItem* longest = m_model.Item(m_model.LongestShownText());
    m.longestTextWidth = longest ? metrics.horizontalAdvance(longest->text) : 0;
    m.longestText2Chars = m_model.LongestShownText2Length();
    m.rowCount = m_model.ShownCount();
    m.withButton = m_withButton;
    m_layout = ComboPopupLayout::Compute(m_fieldRect, m);
    const int shown = m_model.ShownCount();
    // The content is as high as all shown rows, the view only as high as the visible ones.
    // rowsBottom() reads m_layout, so this must follow Compute().
    m_scroller.SetGeometry(QRect(0, 0, m_layout.contentWidth, m_rowHeight * shown),
                           QRect(0, m_scroller.Position(), m_layout.contentWidth, rowsBottom()),
                           m_layout.barRect, m_rowHeight);
    setGeometry(m_layout.popup);
    if (m_footButton)
        m_footButton->setGeometry(m_layout.buttonRect);
    update();
}

// Hides before the signal, so a receiver finds the list closed. With no highlighted row the list
// stays open and nothing is announced.
void CComboPopupWnd::CommitHot()
{
    if (!m_model.Commit())
        return;
    hide();
    emit committed(m_model.Chosen());
}

void CComboPopupWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_listColour));
    const int top = m_scroller.Position();
    const int visibleHeight = rowsBottom();
    const QList<int>& shown = m_model.ShownRows();
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    painter.save();
    // A row partly scrolled out at the bottom would otherwise paint over the foot button's area.
    painter.setClipRect(QRect(0, 0, width(), visibleHeight));
    for (int position = 0; position < shown.size(); ++position) {
        const int y = position * m_rowHeight - top;
        // Only rows that lie wholly outside the view are skipped; one with y between -m_rowHeight
        // and 0 still shows its lower part.
        if (y <= -m_rowHeight || y >= visibleHeight)
            continue;
        const int row = shown[position];
        const ComboItem* item = m_model.Item(row);
        // One pixel is left free at each side for the frame.
        const QRect rowRect(1, y, width() - 2, m_rowHeight);
        if (row == m_model.Hot()) {
            painter.fillRect(rowRect, highlight);
            painter.setPen(Qt::white);
        } else {
            painter.fillRect(rowRect, item->rowColour == kNoRowColour ? QColor(Qt::white) : ToQColor(item->rowColour));
            painter.setPen(Qt::black);
        }
        painter.drawText(m_layout.textRect.translated(0, y), Qt::AlignVCenter | Qt::TextSingleLine, item->text);
        if (m_layout.text2Rect.width() > 0)
            painter.drawText(m_layout.text2Rect.translated(0, y), Qt::AlignVCenter | Qt::TextSingleLine,
                             item->text2);
    }
    painter.restore();
    // Drawn after the rows, whose backgrounds span the full width and would cover the bar.
    if (m_layout.scrolls())
        DrawVertScrollBar(painter, ScrollBarClassic, m_layout.barRect, m_scroller.ThumbRect(),
                          AverageColor(m_listColour, 0xFFFFFF), m_listColour,
                          {m_scroller.upPressed, m_scroller.downPressed});
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's size, hence the
    // -1 to keep it inside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Shared by arrow keys and wheel. At either end of the shown rows MoveHot() refuses and the view
// stays put; otherwise the offset changes only when the new row is not fully visible.
void CComboPopupWnd::moveHot(int delta)
{
    if (!m_model.MoveHot(delta))
        return;
    const int position = m_model.ShownPosition(m_model.Hot());
    if (m_model.ShownCount() >= kMaxRows)
        m_scroller.ScrollTo(ComboPopupLayout::KeepVisibleTop(position, delta > 0, m_rowHeight, kMaxRows,
                                                             m_scroller.Position()));
    update();
}

void CComboPopupWnd::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: moveHot(-1); return;
    case Qt::Key_Down: moveHot(+1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: CommitHot(); return;
    case Qt::Key_Escape: hide(); return;
    case Qt::Key_Backspace:
        if (!m_model.Filter().isEmpty()) {
            // The last whole character: an emoji is two units.
            m_model.SetFilter(LeftCharacters(m_model.Filter(), CharacterCount(m_model.Filter()) - 1));
            relayout();
        }
        return;
    default: break;
    }
    const QString typed = event->text();
    // The first code point is tested, not the first QChar, since half of a surrogate pair is not
    // printable by itself. Control combinations go on to QWidget.
    if (!typed.isEmpty() && QChar::isPrint(typed.toUcs4().value(0)) && !(event->modifiers() & Qt::ControlModifier)) {
        m_model.SetFilter(m_model.Filter() + typed);
        // Back to the top before the new layout takes the offset over, as the old one may lie
        // beyond the end of a shorter list.
        m_scroller.ScrollTo(0);
        relayout();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CComboPopupWnd::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // Tested before the bounds below, so a drag goes on when the cursor leaves the bar or the
    // window.
    if (m_scroller.Dragging()) {
        if (m_scroller.DragTo(point.y()))
            update();
        return;
    }
    const int rowsRight = width() - (m_layout.scrolls() ? kBarWidth : 0);
    if (point.x() < 0 || point.x() >= rowsRight || point.y() >= rowsBottom())
        return;
    const int position = ComboPopupLayout::PositionAt(point.y(), m_scroller.Position(), m_rowHeight,
                                                      m_model.ShownCount());
    // Repaints only when another row is reached, not on each pixel of movement.
    if (position >= 0 && m_model.ShownRow(position) != m_model.Hot()) {
        m_model.SetHot(m_model.ShownRow(position));
        update();
    }
}

void CComboPopupWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    // A popup also receives presses made outside it; those close the list without a commit.
    if (!rect().contains(point)) {
        hide();
        return;
    }
    using Part = CScrollBarHelper::Part;
    switch (m_layout.scrolls() ? m_scroller.HitTest(point) : Part::None) {
    case Part::UpArrow:
        m_scroller.upPressed = true;
        m_scroller.Scroll(CScrollBarHelper::Action::LineUp);
        // The press itself scrolls one line at once; the timer adds another every 200 ms until
        // release.
        m_arrowTimer.start();
        update();
        return;
    case Part::DownArrow:
        m_scroller.downPressed = true;
        m_scroller.Scroll(CScrollBarHelper::Action::LineDown);
        m_arrowTimer.start();
        update();
        return;
    case Part::PageUp: m_scroller.Scroll(CScrollBarHelper::Action::PageUp); update(); return;
    case Part::PageDown: m_scroller.Scroll(CScrollBarHelper::Action::PageDown); update(); return;
    case Part::Thumb: m_scroller.StartDrag(point.y()); return;
    case Part::None: break;
    }
    const int position = ComboPopupLayout::PositionAt(point.y(), m_scroller.Position(), m_rowHeight,
                                                      m_model.ShownCount());
    // The height check matters in a scrolling list: with rows of 20, a press at y 310 is below the
    // 15 visible rows but would compute to row 15.
    if (point.y() < rowsBottom() && position >= 0) {
        m_model.SetHot(m_model.ShownRow(position));
        CommitHot();
    }
}

// A held arrow repeats only while the cursor stays on it.
void CComboPopupWnd::repeatArrow()
{
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    const auto part = m_scroller.HitTest(cursor);
    if (m_scroller.upPressed && part == CScrollBarHelper::Part::UpArrow)
        m_scroller.Scroll(CScrollBarHelper::Action::LineUp);
    else if (m_scroller.downPressed && part == CScrollBarHelper::Part::DownArrow)
        m_scroller.Scroll(CScrollBarHelper::Action::LineDown);
    update();
}

// Ends an arrow press and a thumb drag alike, wherever the button is let go.
void CComboPopupWnd::mouseReleaseEvent(QMouseEvent*)
{
    if (m_scroller.upPressed || m_scroller.downPressed) {
        m_scroller.upPressed = m_scroller.downPressed = false;
        m_arrowTimer.stop();
        update();
    }
    m_scroller.EndDrag();
}

// One row per wheel event, whatever the size of the delta; a purely horizontal turn gives 0 and
// does nothing.
void CComboPopupWnd::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta > 0)
        moveHot(-1);
    else if (delta < 0)
        moveHot(+1);
}

// The list can be hidden while the mouse button is still down, so the press state is cleared here
// too; otherwise the timer would keep running behind a hidden window.
void CComboPopupWnd::hideEvent(QHideEvent* event)
{
    m_arrowTimer.stop();
    m_scroller.upPressed = m_scroller.downPressed = false;
    m_scroller.EndDrag();
    QWidget::hideEvent(event);
}
