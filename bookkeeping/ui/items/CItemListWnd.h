#pragma once
// The owner-drawn, scrollable list of the item selector's pop-up: a row per item with its
// name and "[type]", the current row highlighted, moved by pointer and keys.
#include "bookkeeping/ItemChoiceModel.h"
#include "controls/base/CScrollWnd.h"

class CItemListWnd : public CScrollWnd
{
    Q_OBJECT
public:
    explicit CItemListWnd(ItemChoiceModel* model, QWidget* parent = nullptr);

    // Measures the rows again (after the entries changed).
    void Remeasure();
    const ItemListMetrics& Metrics() const { return m_metrics; }
    // Lays the rows out for the present size and scrolls the current row into view.
    void Relayout();

signals:
    // Enter or a click chose the row; -1: Esc.
    void chosen(int index);

protected:
    void DrawLayers() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int rowAt(const QPoint& point) const;
    void scrollRowIntoView(int row, bool top);

    ItemChoiceModel* m_model;
    ItemListMetrics m_metrics;
};
