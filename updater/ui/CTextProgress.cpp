/*
 * Paints a numbered list of steps and highlights one of them. The setters store their value and
 * ask for a repaint; paintEvent then draws the whole list anew, with RowRect giving the place and
 * RowText the words of each row.
 */
#include "CTextProgress.h"

#include "foundation/paint/FontMapping.h"
#include "foundation/paint/QtColor.h"

#include <QPainter>

namespace {
constexpr int kLeft = 20;
}

CTextProgress::CTextProgress(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("1000"));
}

void CTextProgress::AddItem(const QString& text)
{
    m_rows.append(text);
    update();
}

void CTextProgress::SetBkColor(COLORREF colour)
{
    m_back = colour;
    update();
}

void CTextProgress::SetTextColors(COLORREF normal, COLORREF current)
{
    m_normal = normal;
    m_currentColour = current;
    update();
}

void CTextProgress::SetCurrent(int row)
{
    // Keeps the previous highlight, so a caller may pass -1 for no step yet.
    if (row < 0 || row >= m_rows.size())
        return;
    m_current = row;
    update();
}

QString CTextProgress::RowText(int row) const
{
    // Rows count from 0 but are shown from 1; value gives an empty text for a row outside the
    // list.
    return QStringLiteral("%1. %2").arg(row + 1).arg(m_rows.value(row));
}

QRect CTextProgress::RowRect(int row, int rows, int width, int height, int lineHeight)
{
    // Five rows count as 2 * 5 + 1 = 11 lines. With a height of 300 and lines of 20 the first row
    // is at (300 - 220) / 2 = 40, the next at 80.
    const int first = (height - lineHeight * (2 * rows + 1)) / 2;
    return QRect(kLeft, first + 2 * lineHeight * row, qMax(0, width - kLeft), lineHeight);
}

QFont CTextProgress::rowFont() const
{
    QFont font = DefaultGuiFont();
    font.setWeight(QFont::Bold);
    return font;
}

void CTextProgress::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_back));
    painter.setFont(rowFont());
    // Measured after setFont, so that it belongs to the bold font.
    const int lineHeight = painter.fontMetrics().height();
    for (int row = 0; row < m_rows.size(); ++row) {
        painter.setPen(ToQColor(row == m_current ? m_currentColour : m_normal));
        painter.drawText(RowRect(row, int(m_rows.size()), width(), height(), lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, RowText(row));
    }
}
