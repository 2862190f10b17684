/*
 * Shows the entries of an item choice model as a scrolling list and reports the user's pick. The
 * highlighted row is kept in the model, not here: mouse and keys set it there, and DrawLayers
 * reads it back when painting. Remeasure gets the row height and column widths that layout,
 * painting and hit testing share, so it must run before Relayout after a font or content change. A
 * pick leaves through the chosen signal, with -1 for Escape.
 */
#include "CItemListWnd.h"

#include "foundation/paint/FontMapping.h"
#include "foundation/paint/QtColor.h"
#include "foundation/paint/SystemColors.h"

#include <QKeyEvent>
#include <QPainter>

CItemListWnd::CItemListWnd(ItemChoiceModel* model, QWidget* parent)
    : CScrollWnd(parent),
      m_model(model)
{
    setObjectName(QStringLiteral("1101"));
    setFont(DefaultGuiFont());
    // Without tracking, Qt sends move events only while a button is held, and the highlight could
    // not follow the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    SetBorderStyle(1);
    // Comes after setFont because it measures the widget's font; it also calls the model, which
    // must be valid by now.
    Remeasure();
}

void CItemListWnd::Remeasure()
{
    const QFontMetrics metrics(font());
    m_metrics = m_model->Measure(metrics.height(), metrics.averageCharWidth());
}

void CItemListWnd::Relayout()
{
    const QSize ideal = m_metrics.idealSize();
    SetScrollSizes(0, ideal, QSize(0, 0), QSize(m_metrics.rowHeight, m_metrics.rowHeight));
    scrollRowIntoView(m_model->CurrentIndex(), false);
    update();
}

// Scrolls only when the row is not wholly in view, to the view's top edge or its bottom edge. With
// rows of 20 and a view of 100, row 10 starts at 200: top scrolls to 200, bottom to 200 + 20 - 100
// = 120. The + 1 is there because QRect::bottom() is the last pixel inside.
void CItemListWnd::scrollRowIntoView(int row, bool top)
{
    if (row < 0 || m_metrics.rowHeight <= 0)
        return;
    const QRect view = bodyView();
    const int rowTop = row * m_metrics.rowHeight;
    if (rowTop >= view.top() && rowTop + m_metrics.rowHeight <= view.bottom() + 1)
        return;
    ScrollTo(2, top ? rowTop : rowTop + m_metrics.rowHeight - view.height());
}

void CItemListWnd::DrawLayers()
{
    QImage* body = GetMemDC(BodyLayer);
    if (!body)
        return;
    QPainter painter(body);
    painter.setFont(font());
    painter.fillRect(body->rect(), ToQColor(GetBkColor()));
    const QPoint origin = GetScrollOrigin();
    const int height = m_metrics.rowHeight;
    if (height <= 0)
        return;
    const QColor highlight = ToQColor(CachedSystemColors().selection);
    const int width = std::max(body->width(), m_metrics.nameWidth + m_metrics.typeWidth);
    // Starts at the first row partly in view: scrolled to 50 with rows of 20, row 2 is drawn at y
    // = -10. The height check above also keeps this division from zero.
    for (int row = origin.y() / height; row < m_model->GetItemCount(); ++row) {
        const int y = row * height - origin.y();
        if (y >= body->height())
            break;
        const ItemChoice& entry = m_model->entries()[row];
        const bool current = row == m_model->CurrentIndex();
        painter.fillRect(QRect(-origin.x(), y, width, height), current ? highlight : ToQColor(entry.colour));
        painter.setPen(current ? Qt::white : Qt::black);
        const int x = 2 - origin.x();
        painter.drawText(QRect(x, y, m_metrics.nameWidth, height), Qt::AlignVCenter | Qt::TextSingleLine, entry.name);
        painter.drawText(QRect(x + m_metrics.nameWidth, y, m_metrics.typeWidth, height),
                         Qt::AlignVCenter | Qt::TextSingleLine, QLatin1Char('[') + entry.typeName + QLatin1Char(']'));
    }
}

// Turns a widget position into a row by taking off the body's top and adding the scroll offset; -1
// outside the body or below the last row.
int CItemListWnd::rowAt(const QPoint& point) const
{
    const QRect body = bodyRect();
    if (!body.contains(point) || m_metrics.rowHeight <= 0)
        return -1;
    const int row = (point.y() - body.top() + GetScrollOrigin().y()) / m_metrics.rowHeight;
    return row < m_model->GetItemCount() ? row : -1;
}

void CItemListWnd::mouseMoveEvent(QMouseEvent* event)
{
    CScrollWnd::mouseMoveEvent(event);
    if (event->buttons() != Qt::NoButton)
        return;
    const int row = rowAt(event->position().toPoint());
    // A pointer outside the rows leaves the last highlight standing, and moves within one row
    // cause no repaint.
    if (row >= 0 && row != m_model->CurrentIndex()) {
        m_model->SetHighlight(row);
        update();
    }
}

void CItemListWnd::mousePressEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && row >= 0) {
        m_model->SetHighlight(row);
        emit chosen(row);
        return;
    }
    CScrollWnd::mousePressEvent(event);
}

void CItemListWnd::keyPressEvent(QKeyEvent* event)
{
    // If no row is current (-1), Up does nothing, Down goes to row 0, and Enter sends -1 just as
    // Escape does.
    const int current = m_model->CurrentIndex();
    switch (event->key()) {
    case Qt::Key_Up:
        if (current > 0) {
            m_model->SetHighlight(current - 1);
            // Up reveals the row at the top edge and Down at the bottom, so the list moves no
            // further than needed.
            scrollRowIntoView(current - 1, true);
            update();
        }
        break;
    case Qt::Key_Down:
        if (current + 1 < m_model->GetItemCount()) {
            m_model->SetHighlight(current + 1);
            scrollRowIntoView(current + 1, false);
            update();
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit chosen(current);
        break;
    case Qt::Key_Escape:
        emit chosen(-1);
        break;
    default:
        CScrollWnd::keyPressEvent(event);
        return;
    }
    // Handled keys are accepted even at the ends of the list, so they do not pass on to the parent
    // widget.
    event->accept();
}
