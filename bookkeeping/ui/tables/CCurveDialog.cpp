/*
 * Hosts a single chart control that fills the dialog. Data and colours go straight to the chart,
 * while the caption waits in m_caption until OnInitDialog puts it in the title bar, so SetData has
 * to come before the dialog opens.
 */
#include "CCurveDialog.h"

CCurveDialog::CCurveDialog(QWidget* parent)
    : COwnDialog(parent), m_chart(new CCurveWnd(this))
{
    m_chart->setObjectName(QStringLiteral("100"));
    resize(600, 450);
}

void CCurveDialog::SetFrameStyle(int borderStyle, COLORREF scrollBarColour)
{
    m_chart->SetBorderStyle(borderStyle);
    m_chart->SetScrollBarColor(scrollBarColour);
}

void CCurveDialog::SetChartColor(COLORREF colour)
{
    m_chart->SetBkColor(0xFFFFFF, colour);
}

void CCurveDialog::SetData(const CurveChartData& data)
{
    m_caption = data.title;
    m_chart->SetData(data);
}

void CCurveDialog::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    setWindowTitle(m_caption);
    resize(600, 450);
    CenterOnParent();
    // No layout manages the chart, so its geometry is set here and again in resizeEvent.
    m_chart->setGeometry(rect());
    m_chart->Redraw();
}

void CCurveDialog::resizeEvent(QResizeEvent* event)
{
    COwnDialog::resizeEvent(event);
    m_chart->setGeometry(rect());
}
