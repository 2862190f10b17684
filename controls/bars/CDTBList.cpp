/*
 * Shows a toolbar button's entries in a pop-up and reports the chosen one to the toolbar. The
 * toolbar sets font, colours, item height and items, then calls ShowAt; m_list keeps the current
 * row and does the hit testing, while this widget paints and forwards input. A pick hides the list
 * first and then calls the toolbar's picked(), and hiding by whatever route ends the toolbar's
 * pressed state through hideEvent.
 */
#include "CDTBList.h"

#include "CDToolBar.h"

#include "foundation/text/ConstTexts.h"
#include "foundation/paint/DrawingHelpers.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/QtColor.h"
#include "foundation/paint/SystemColors.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// The toolbar is both the Qt parent, which deletes the list, and the target of pressEnded and
// picked.
CDTBList::CDTBList(CDToolBar* toolbar)
    : QWidget(toolbar, Qt::Popup | Qt::FramelessWindowHint)
    , m_toolbar(toolbar)
    , m_font(DefaultGuiFont())
    , m_back(CachedSystemColors().controlFace)
    , m_highlight(CachedSystemColors().menuSecond)
{
    setAttribute(Qt::WA_NoMouseReplay); // the press that closes the list does not reopen it
    setMouseTracking(true);
}

void CDTBList::SetColors(COLORREF back, COLORREF highlight)
{
    m_back = back;
    m_highlight = highlight;
    update();
}

QFont CDTBList::SetFont(const QFont& font)
{
    const QFont previous = m_font;
    m_font = font;
    update();
    return previous;
}

void CDTBList::SetItemHeight(int height)
{
    m_list.setItemHeight(height);
}

void CDTBList::SetItems(const ToolBarItem& head)
{
    m_list.setItems(head);
}

void CDTBList::ShowAt(const QPoint& globalPos)
{
    // The list object is reused between openings, so the row marked last time is cleared first.
    m_list.clearCurrent();
    // The release of the press that opened the list belongs to that press, not to a pick.
    m_ignoreRelease = QGuiApplication::mouseButtons() & Qt::LeftButton;
    setGeometry(QRect(globalPos, m_list.windowSize()));
    show();
    update();
}

void CDTBList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_back));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(m_font);
    const int iconSize = m_list.itemHeight();
    for (int i = 0; i < m_list.items().size(); ++i) {
        const ToolBarItem& item = m_list.items()[i];
        const QRect box = m_list.itemRect(i);
        if (i == m_list.current()) {
            painter.fillRect(box, ToQColor(m_highlight));
            painter.setPen(Qt::black);
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
        if (item.iconId != 0)
            DrawIconState(painter, int(item.iconId), box.left() + 2, box.top(), box.left() + 2 + iconSize,
                          box.top() + iconSize, true);
        // The test is on the list, not on the row, so captions line up even where a row has no
        // icon. With 24 pixel items they start 29 pixels into the box, or 5 in a list without
        // icons.
        const int textLeft = box.left() + 5 + (m_list.hasIcons() ? iconSize : 0);
        painter.setPen(Qt::black);
        painter.drawText(QRect(textLeft, box.top(), box.right() + 1 - textLeft, box.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item.caption());
    }
}

void CDTBList::mouseMoveEvent(QMouseEvent* event)
{
    if (m_list.mouseMove(event->position().toPoint()))
        update();
}

void CDTBList::mousePressEvent(QMouseEvent* event)
{
    // A new press means the opening one is over, so its release may pick again.
    m_ignoreRelease = false;
    if (!rect().contains(event->position().toPoint()))
        hide(); // outside: the list closes as when it loses the focus
}

void CDTBList::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Reached when the arrow press that opened the list is let go: the list stays open, and the
    // toolbar, which did not get this release, is told to drop its pressed look.
    if (m_ignoreRelease) {
        m_ignoreRelease = false;
        m_toolbar->pressEnded();
        return;
    }
    pickCurrent();
}

void CDTBList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        if (m_list.moveUp())
            update();
        break;
    case Qt::Key_Down:
        if (m_list.moveDown())
            update();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pickCurrent();
        break;
    case Qt::Key_Escape:
        hide();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CDTBList::hideEvent(QHideEvent* event)
{
    // Covers each way of closing; pressEnded does nothing if the press has already ended.
    m_toolbar->pressEnded();
    QWidget::hideEvent(event);
}

void CDTBList::pickCurrent()
{
    // The pick is taken before hide() and delivered after it, so the toolbar's handlers run with
    // the list already closed. Without a pick the list just closes.
    const auto pick = m_list.pick();
    hide();
    if (pick)
        m_toolbar->picked(*pick);
}
