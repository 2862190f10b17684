#pragma once
// One or two pies in a dialog sized to them (the category pie of the statistics panel).
#include "controls/charts/CPieWnd.h"
#include "controls/dialogs/OwnDialog.h"

class CPieDialog : public COwnDialog
{
    Q_OBJECT

protected:
    // OK writes nothing.
    bool Store() override { return NoStore(); }
public:
    explicit CPieDialog(QWidget* parent = nullptr);

    void SetFrameStyle(int borderStyle, COLORREF scrollBarColour);
    void SetChartColor(COLORREF colour);
    void SetCaption(const QString& caption) { m_caption = caption; }
    // The number of pies (2 makes room for the second).
    void SetScale(int pies);
    void SetData(const QList<PieItem>& items, int pie);

    CPieWnd* Pie() const { return m_pie; }
    const QString& Caption() const { return m_caption; }

protected:
    void OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CPieWnd* m_pie;
    QString m_caption;
};
