#pragma once
// A print surface for tests: records every call, refuses the document or the n-th page on
// request, and sorts what was drawn by page.
#include "shell/PrintSurface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <cmath>
#include <QStringList>

struct PrintOp
{
    enum Kind { StartDoc, EndDoc, AbortDoc, StartPage, EndPage, Text, Line, Rect };
    Kind kind = Text;
    TwipRect rect; // a line's ends are (left, top) and (right, bottom)
    QString text;  // the document name of StartDoc
    Qt::Alignment align;
    int fontHeight = 0;
    COLORREF color = 0;
};

class RecordingPrintSurface : public PrintSurface
{
public:
    explicit RecordingPrintSurface(TwipRect page = {0, 0, 11000, 15000}) : m_page(page) {}

    bool refuseDocument = false;
    int refusePage = 0; // the n-th StartPage (from 1) fails; 0 none

    TwipRect PageRect() const override { return m_page; }
    bool StartDoc(const QString& name) override
    {
        ops.append({PrintOp::StartDoc, {}, name, {}, m_font, m_color});
        return !refuseDocument;
    }
    void EndDoc() override { ops.append({PrintOp::EndDoc, {}, {}, {}, m_font, m_color}); }
    void AbortDoc() override { ops.append({PrintOp::AbortDoc, {}, {}, {}, m_font, m_color}); }
    bool StartPage() override
    {
        ops.append({PrintOp::StartPage, {}, {}, {}, m_font, m_color});
        return ++m_pagesStarted != refusePage;
    }
    void EndPage() override { ops.append({PrintOp::EndPage, {}, {}, {}, m_font, m_color}); }
    void SetFontHeight(int twips) override { m_font = twips; }
    int FontHeight() const override { return m_font; }
    void SetTextColor(COLORREF colour) override { m_color = colour; }
    void DrawText(const TwipRect& rect, const QString& text, Qt::Alignment align) override
    {
        ops.append({PrintOp::Text, rect, text, align, m_font, m_color});
    }
    // Measured as the printer measures: the printing face with its cell height at the font height.
    int TextWidth(const QString& text) const override
    {
        QFont face(QStringLiteral("Noto Serif CJK SC"));
        face.setPixelSize(1000);
        const qreal cell = QFontMetricsF(face).height();
        face.setPixelSize(qMax(1, int(qreal(m_font) * 1000 / cell)));
        return int(std::ceil(QFontMetricsF(face).horizontalAdvance(text)));
    }
    void DrawLine(int x1, int y1, int x2, int y2) override
    {
        ops.append({PrintOp::Line, {x1, y1, x2, y2}, {}, {}, m_font, m_color});
    }
    void DrawRect(const TwipRect& rect) override { ops.append({PrintOp::Rect, rect, {}, {}, m_font, m_color}); }

    QList<PrintOp::Kind> kinds(bool drawingToo = false) const
    {
        QList<PrintOp::Kind> out;
        for (const PrintOp& op : ops)
            if (drawingToo || op.kind < PrintOp::Text)
                out << op.kind;
        return out;
    }
    // What was drawn on each started page, in order.
    QList<QList<PrintOp>> pages() const
    {
        QList<QList<PrintOp>> out;
        for (const PrintOp& op : ops) {
            if (op.kind == PrintOp::StartPage)
                out.append(QList<PrintOp>());
            else if (op.kind >= PrintOp::Text && !out.isEmpty())
                out.last().append(op);
        }
        return out;
    }
    static QStringList texts(const QList<PrintOp>& page)
    {
        QStringList out;
        for (const PrintOp& op : page)
            if (op.kind == PrintOp::Text)
                out << op.text;
        return out;
    }

    QList<PrintOp> ops;

private:
    TwipRect m_page;
    int m_font = 0;
    COLORREF m_color = 0;
    int m_pagesStarted = 0;
};
