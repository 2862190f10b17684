#include "CBalanceEasyWnd.h"

#include "bookkeeping/BalanceCaptions.h"

#include <QPainter>

CBalanceEasyWnd::CBalanceEasyWnd(QWidget* parent)
    : CListWnd(parent)
{
    SetColumnCount(5, false, false);
    SetColumn(0, 120, QString(), ListColumn::Left, true, ListColumn::Text, true);
    for (int col = 1; col < 5; ++col)
        SetColumn(col, 120, QString(), ListColumn::Right, true, ListColumn::Text, true);
    SetBkColor(0, RGB(255, 255, 255));
}

void CBalanceEasyWnd::SetItemType(int itemType)
{
    if (m_itemType == itemType)
        return;
    m_itemType = itemType;
    Refresh();
}

void CBalanceEasyWnd::DrawHeaderExtra(QPainter& painter)
{
    const BalanceHeaderWords words = GetHeaderWords(m_itemType);
    constexpr int centred = Qt::AlignCenter | Qt::TextSingleLine;
    painter.save();
    painter.setFont(HeaderFont());
    const QString single[3] = {QStringLiteral("科目名称"), words.opening, words.closing};
    const int singleColumns[3] = {0, 1, 4};
    for (int i = 0; i < 3; ++i) {
        QRect cell;
        if (GetCellRect(-1, singleColumns[i], &cell))
            painter.drawText(cell.adjusted(2, 0, -2, 0), centred, single[i]);
    }

    QRect increase;
    QRect decrease;
    if (GetCellRect(-1, 2, &increase) && GetCellRect(-1, 3, &decrease)) {
        painter.setFont(RowFont());
        // One band over both movement columns, without the divider between them.
        QRect band(QPoint(increase.left() + 1, increase.top()), QPoint(decrease.right(), decrease.bottom() - 1));
        DrawHeaderBand(painter, &band);
        band.adjust(1, 1, -1, -1);
        const int mid = (band.top() + band.bottom()) / 2;
        const int split = decrease.left();
        painter.drawLine(band.left() - 1, mid, band.right() + 1, mid);
        painter.drawLine(split, mid, split, band.bottom());
        painter.drawText(QRect(QPoint(band.left(), band.top()), QPoint(band.right(), mid)), centred,
                         QStringLiteral("本期发生额"));
        painter.drawText(QRect(QPoint(band.left(), mid + 2), QPoint(split, band.bottom())), centred, words.increase);
        painter.drawText(QRect(QPoint(split, mid + 2), QPoint(decrease.right(), band.bottom())), centred,
                         words.decrease);
    }
    painter.restore();
}
