/*
 * Shows a balance list whose header is painted by hand. The columns are created without captions,
 * and DrawHeaderExtra writes the words for the current item type, with a caption in two storeys
 * over columns 2 and 3. It also records what it drew, so HeaderCaptions reflects the last paint.
 */
#include "CBalanceEasyWnd.h"

#include "bookkeeping/BalanceCaptions.h"
#include "foundation/paint/FontMeasure.h"

#include <QPainter>

CBalanceEasyWnd::CBalanceEasyWnd(QWidget* parent)
    : CListWnd(parent)
{
    SetColumnCount(5, false, false);
    // Empty captions leave the header cells free for DrawHeaderExtra.
    SetColumn(0, 120, QString(), ListColumn::Left, true, ListColumn::Text, true);
    for (int col = 1; col < 5; ++col)
        SetColumn(col, 120, QString(), ListColumn::Right, true, CellKind::Amount(), true);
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
    // Cleared on each paint, otherwise the record would grow with repeated entries.
    m_captions.clear();
    const auto caption = [&](const QRect& box, const QString& text) {
        painter.drawText(box, centred, text);
        m_captions.append({box, text, painter.font()});
    };
    painter.save();
    painter.setFont(HeaderFont());
    const QString single[3] = {QStringLiteral("科目名称"), words.opening, words.closing};
    const int singleColumns[3] = {0, 1, 4};
    for (int i = 0; i < 3; ++i) {
        QRect cell;
        // Row -1 is the header; a column without a rectangle gets no caption.
        if (GetCellRect(-1, singleColumns[i], &cell))
            caption(cell.adjusted(2, 0, -2, 0), single[i]);
    }

    QRect increase;
    QRect decrease;
    if (GetCellRect(-1, 2, &increase) && GetCellRect(-1, 3, &decrease)) {
        // One band over both movement columns, without the divider between them.
        QRect band(QPoint(increase.left() + 1, increase.top()), QPoint(decrease.right(), decrease.bottom() - 1));
        DrawHeaderBand(painter, &band);
        band.adjust(1, 1, -1, -1);
        // With a band from 0 to 39 the line lies at 19: the upper box covers 0 to 18, the lower
        // ones 20 to 39, and the font has to fit 19, the smaller height.
        const int mid = (band.top() + band.bottom()) / 2;
        const int split = decrease.left();
        painter.drawLine(band.left() - 1, mid, band.right() + 1, mid);
        painter.drawLine(split, mid, split, band.bottom());
        const QRect top(QPoint(band.left(), band.top()), QPoint(band.right(), mid - 1));
        const QRect left(QPoint(band.left(), mid + 1), QPoint(split - 1, band.bottom()));
        const QRect right(QPoint(split + 1, mid + 1), QPoint(decrease.right() - 1, band.bottom()));
        // Two lines in the header's height: the row font, smaller where its lines are taller
        // than half the band, so that no word sits on a border.
        painter.setFont(FontFittingHeight(RowFont(), std::min(top.height(), left.height())));
        caption(top, QStringLiteral("本期发生额"));
        caption(left, words.increase);
        caption(right, words.decrease);
    }
    painter.restore();
}
