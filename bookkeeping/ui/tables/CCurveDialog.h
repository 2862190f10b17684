#pragma once
// A line chart in a dialog of its own (the surplus chart of the statistics panel).
#include "controls/charts/CCurveWnd.h"
#include "controls/dialogs/OwnDialog.h"

class CCurveDialog : public COwnDialog
{
    Q_OBJECT

protected:
    // OK writes nothing.
    bool Store() override { return NoStore(); }
public:
    explicit CCurveDialog(QWidget* parent = nullptr);

    void SetFrameStyle(int borderStyle, COLORREF scrollBarColour);
    void SetChartColor(COLORREF colour);
    // The caption becomes the chart's title; the chart keeps a copy.
    void SetData(const CurveChartData& data);

    CCurveWnd* Chart() const { return m_chart; }
    const QString& Caption() const { return m_caption; }

protected:
    void OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CCurveWnd* m_chart;
    QString m_caption;
};
