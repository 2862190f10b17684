#pragma once
// The margin dialog: the four page margins in millimetres, shown and typed in centimetres.
// A typed value counts at once (clamped to 5..50 mm); leaving a box shows the stored values
// again. The caller sets the margins before DoModal and reads them after IDOK.
#include "controls/dialogs/OwnDialog.h"

#include <QString>

class QLineEdit;
class QScrollBar;

class CMargin : public COwnDialog
{
    Q_OBJECT

protected:
    // OK writes nothing.
    bool Store() override { return NoStore(); }

public:
    static constexpr int MinMargin = 5;
    static constexpr int MaxMargin = 50;

    explicit CMargin(QWidget* parent = nullptr);

    int left = 15;
    int top = 15;
    int right = 15;
    int bottom = 15;

    // The box's text as millimetres: cut before "厘米", trimmed, read as centimetres, × 10,
    // truncated and clamped; a text that is no number reads as 0.
    static int ParseMarginText(const QString& text);
    // " %.1f 厘米" of the millimetres / 10.
    static QString FormatMarginText(int millimetres);
    // Shows the four stored margins in their boxes.
    void UpdateMarginTexts();

protected:
    void OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Side
    {
        int* margin;
        QLineEdit* edit;
        QScrollBar* bar;
    };
    void addSide(int row, const QString& label, int* margin, int editId, int barId);
    void step(int* margin, int delta);

    QList<Side> m_sides;
};
