// Goals: 100 000 rows of 8 columns loaded under 100 ms, each sort under 100 ms, one screen
// painted under 10 ms.
#include "GridListData.h"
#include "controls/lists/CListWnd.h"
#include "controls/lists/ListLayout.h"
#include "controls/lists/ListModel.h"
#include "controls/lists/ListPainter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

constexpr int Rows = 100000;

// Fonts need a GUI application; one for the whole program, without a screen.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_controls";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)app;
}

const std::vector<LedgerRow>& ledger()
{
    static const std::vector<LedgerRow> rows = [] {
        std::vector<LedgerRow> out;
        out.reserve(Rows);
        for (int i = 0; i < Rows; ++i)
            out.push_back(MakeLedgerRow(i));
        return out;
    }();
    return rows;
}

void setColumns(CListWnd& list)
{
    list.SetColumnCount(LedgerColumns, true, false);
    const int widths[LedgerColumns] = {80, 90, 70, 70, 80, 90, 50, 90};
    for (int col = 0; col < LedgerColumns; ++col)
        list.SetColumn(col, widths[col], QStringLiteral("列%1").arg(col), col == LedgerAmountColumn ? 2 : 0, true,
                       col == LedgerAmountColumn || col == 5 ? ListColumn::Numeric : ListColumn::Text);
}

void load(CListWnd& list, bool reserve = true)
{
    if (reserve)
        list.ReserveItems(Rows);
    for (const LedgerRow& r : ledger()) {
        const int row = list.AddItem();
        for (int col = 0; col < LedgerColumns; ++col)
            list.SetItemText(row, col, r.cells[size_t(col)]);
        list.SetItemDataInt(row, r.key);
    }
}

void BM_LoadRows(benchmark::State& state)
{
    ensureApplication();
    ledger();
    for (auto _ : state) {
        CListWnd list;
        setColumns(list);
        load(list);
        benchmark::DoNotOptimize(list.GetItemCount());
        state.PauseTiming(); // the list's destruction is not loading
        list.ResetContent();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadRows)->Unit(benchmark::kMillisecond)->Iterations(6);

// A loader that does not know the number of rows beforehand.
void BM_LoadRowsUnreserved(benchmark::State& state)
{
    ensureApplication();
    ledger();
    for (auto _ : state) {
        CListWnd list;
        setColumns(list);
        load(list, false);
        benchmark::DoNotOptimize(list.GetItemCount());
        state.PauseTiming();
        list.ResetContent();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadRowsUnreserved)->Unit(benchmark::kMillisecond)->Iterations(6);



void sortBy(benchmark::State& state, int column)
{
    ensureApplication();
    CListWnd list;
    setColumns(list);
    load(list);
    const ListModel original = list.model();
    std::unique_ptr<ListModel> model;
    for (auto _ : state) {
        // The list sorts its own rows in place: the copy it sorts here is made, and the sorted
        // one freed, outside the timing.
        state.PauseTiming();
        model.reset();
        model = std::make_unique<ListModel>(original);
        model->setText(0, 0, model->text(0, 0));
        model->setRowColor(0, model->row(0)->back);
        state.ResumeTiming();
        model->setSort(true, column, true);
        benchmark::DoNotOptimize(model->sortIfDue());
    }
}

void BM_SortTextColumn(benchmark::State& state) { sortBy(state, LedgerNameColumn); }
void BM_SortDistinctTextColumn(benchmark::State& state) { sortBy(state, LedgerNoteColumn); }
void BM_SortNumberColumn(benchmark::State& state) { sortBy(state, LedgerAmountColumn); }
BENCHMARK(BM_SortTextColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortDistinctTextColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortNumberColumn)->Unit(benchmark::kMillisecond);

void BM_PaintScreen(benchmark::State& state)
{
    ensureApplication();
    CListWnd list;
    setColumns(list);
    load(list);
    ListModel model = list.model();
    model.setSort(true, LedgerAmountColumn, false);
    model.sortIfDue();
    model.setCurrentRow(Rows / 2 + 3);
    ListLayout layout(model);
    ListPainter painter(model, layout);
    painter.rowFont = list.GetDefaultFont();
    painter.headerFont = painter.rowFont;
    // A 1024 x 768 window scrolled to the middle of the rows.
    QImage header(1009, ListLayout::HeaderHeight, QImage::Format_RGB32);
    QImage body(1009, 768 - 15 - ListLayout::HeaderHeight, QImage::Format_RGB32);
    const QPoint scroll(0, Rows / 2 * ListLayout::RowHeight);
    for (auto _ : state) {
        QPainter h(&header);
        painter.paintHeader(h, header.size(), scroll.x());
        h.end();
        QPainter b(&body);
        painter.paintBody(b, body.size(), scroll);
        b.end();
        benchmark::DoNotOptimize(body.constBits());
    }
}
BENCHMARK(BM_PaintScreen)->Unit(benchmark::kMillisecond);

// Loading with the heap kept between loads, as in a running program that has shown a list
// before: on virtual machines where first touches of memory are slow this separates the
// list's own work from the page faults. Runs last: it leaves the heap settings changed.
void BM_LoadRowsWarmHeap(benchmark::State& state)
{
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 512 * 1024 * 1024);
    BM_LoadRows(state);
}
BENCHMARK(BM_LoadRowsWarmHeap)->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
