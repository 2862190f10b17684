/*
 * Shows pies in a dialog that takes its size from them. Pie count, data and caption have to be set
 * before the dialog opens, because OnInitDialog measures the content once and sets the title
 * there.
 */
#include "CPieDialog.h"

CPieDialog::CPieDialog(QWidget* parent)
    : COwnDialog(parent), m_pie(new CPieWnd(this))
{
    m_pie->setObjectName(QStringLiteral("100"));
}

void CPieDialog::SetFrameStyle(int borderStyle, COLORREF scrollBarColour)
{
    m_pie->SetFrameStyle(borderStyle, scrollBarColour);
}

void CPieDialog::SetChartColor(COLORREF colour)
{
    m_pie->SetBkColor(0xFFFFFF, colour);
}

void CPieDialog::SetScale(int pies)
{
    m_pie->SetPieCount(pies);
}

void CPieDialog::SetData(const QList<PieItem>& items, int pie)
{
    m_pie->SetData(items, pie);
}

void CPieDialog::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    setWindowTitle(m_caption);
    // The dialog takes the pies' own size, keeping its top-left corner.
    const QSize content = m_pie->CalcContentSize();
    // Content of 400 by 300 gives a dialog of 420 by 340. Centring follows, since it depends on
    // the final size.
    resize(content.width() + 20, content.height() + 40);
    CenterOnParent();
    m_pie->setGeometry(rect());
    m_pie->Redraw();
}

void CPieDialog::resizeEvent(QResizeEvent* event)
{
    COwnDialog::resizeEvent(event);
    m_pie->setGeometry(rect());
}
