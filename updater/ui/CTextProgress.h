#pragma once
// The updater's list of steps: one numbered row per step, the current one in its own colour.
#include "foundation/ColorRef.h"

#include <QStringList>
#include <QWidget>

class CTextProgress : public QWidget
{
    Q_OBJECT

public:
    explicit CTextProgress(QWidget* parent = nullptr);

    void AddItem(const QString& text);
    void SetBkColor(COLORREF colour);
    void SetTextColors(COLORREF normal, COLORREF current);
    // A row outside the list is ignored.
    void SetCurrent(int row);

    int Current() const { return m_current; }
    int Count() const { return int(m_rows.size()); }
    QString RowText(int row) const;

    // Row `row` of `rows`, one line high, two lines apart, the block centred in `height`.
    static QRect RowRect(int row, int rows, int width, int height, int lineHeight);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont rowFont() const;

    COLORREF m_back = 0xC0C0C0;
    COLORREF m_normal = 0x000000;
    COLORREF m_currentColour = 0xFF0000;
    int m_current = -1;
    QStringList m_rows;
};
