// Printing the last page of a long list lays out every page before it.
// Goal: 200 000 rows laid out to the last page in under 200 ms.
#include "shell/PanelPrintLayout.h"

#include <benchmark/benchmark.h>

namespace {
// A printer that takes everything and keeps nothing.
class NullSurface : public PrintSurface
{
public:
    // An A4 page in twips, 1440 to the inch.
    TwipRect PageRect() const override { return {0, 0, 11905, 16837}; }
    bool StartDoc(const QString&) override { return true; }
    void EndDoc() override {}
    void AbortDoc() override {}
    bool StartPage() override { return true; }
    void EndPage() override {}
    void SetFontHeight(int twips) override { m_font = twips; }
    int FontHeight() const override { return m_font; }
    void SetTextColor(COLORREF) override {}
    // The count gives the benchmark a result that depends on the drawn text.
    void DrawText(const TwipRect&, const QString& text, Qt::Alignment) override { m_chars += text.size(); }
    // Each character is as wide as the font is high, so widths need no real font and are the same
    // on every machine: 4 characters at 210 give 840.
    int TextWidth(const QString& text) const override { return int(text.size()) * m_font; }
    void DrawLine(int, int, int, int) override {}
    void DrawRect(const TwipRect&) override {}
    qint64 chars() const { return m_chars; }

private:
    int m_font = 210;
    qint64 m_chars = 0;
};

void LayOutRowsToTheLastPage(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const std::vector<PrintColumn> columns = {
        {"日期", 90, 0, true}, {"科目", 160, 0, true}, {"金额", 80, 2, true}, {"摘要", 200, 0, true}};
    // Margins of 566 twips, about 1 cm, on all four sides.
    const TwipRect page{566, 566, 11905 - 566, 16837 - 566};
    const auto cell = [](int row, int column) { return QString::number(row * 10 + column); };
    // The heading takes 4 * 210 = 840 twips off the top of the area it is given, which leaves less
    // room for rows.
    const auto head = [](TwipRect* area, int, bool) { area->top += 4 * 210; };
    NullSurface surface;
    PanelPrintLayout layout(surface, 210);
    // Runs once outside the timing, without a cell function, to learn the number of the last page,
    // which the timed calls then ask for alone.
    layout.PrintTable(1, PanelPrintLayout::LastPage, page, columns, rows, nullptr, QStringLiteral("账本"), head);
    const int last = layout.PagesLaidOut();
    for (auto _ : state) {
        layout.PrintTable(last, last, page, columns, rows, cell, QStringLiteral("账本"), head);
        benchmark::DoNotOptimize(surface.chars());
    }
    state.counters["pages"] = last;
}
BENCHMARK(LayOutRowsToTheLastPage)->Arg(200000)->Unit(benchmark::kMillisecond);
} // namespace
