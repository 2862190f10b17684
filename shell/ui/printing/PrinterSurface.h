#pragma once
// The print surface on a QPrinter (a printer or a PDF file): the painter is scaled so that
// one logical unit is one twip, y growing downward from the top left of the printable area.
#include "shell/PrintSurface.h"

#include <QColor>
#include <QFont>
#include <QPainter>

class QPrinter;

class PrinterSurface : public PrintSurface
{
public:
    static constexpr int PenWidth = 15;

    explicit PrinterSurface(QPrinter* printer);
    ~PrinterSurface() override;

    TwipRect PageRect() const override;
    bool StartDoc(const QString& name) override;
    void EndDoc() override;
    void AbortDoc() override;
    bool StartPage() override;
    void EndPage() override {}
    void SetFontHeight(int twips) override;
    int FontHeight() const override { return m_fontHeight; }
    void SetTextColor(COLORREF colour) override;
    void DrawText(const TwipRect& rect, const QString& text, Qt::Alignment align) override;
    int TextWidth(const QString& text) const override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void DrawRect(const TwipRect& rect) override;

private:
    QPrinter* m_printer;
    QPainter m_painter;
    QFont m_font;
    QColor m_textColor = Qt::black;
    int m_fontHeight = 0;
    int m_pagesStarted = 0;
};
