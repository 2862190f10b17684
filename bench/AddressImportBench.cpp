// Importing a spreadsheet into the address book: 5 000 persons in 15 columns of an .xlsx
// (names, phone numbers with leading zeros, dates, integers, decimals, texts), read, checked
// and written in one transaction. Goal: under 2 s.
#include "bench/BenchDatabase.h"
#include "pim/AddressImport.h"
#include "pim/AddressSchema.h"

#include "foundation/sheets/SheetCells.h"
#include "foundation/sheets/SheetReader.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <xlsxwriter.h>

namespace {
constexpr int kRows = 5000;
constexpr int kColumns = 15;

bool writeWorkbook(const QString& path)
{
    // The library takes the path as bytes in the file system's encoding, so the Chinese file name
    // goes through encodeName first.
    lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    // A date in an .xlsx cell is stored as a plain number, and only the cell's number format marks
    // it as a date. Without this format the two date columns would be ordinary numbers.
    lxw_format* dates = workbook_add_format(book);
    format_set_num_format(dates, "yyyy-mm-dd");
    const char* captions[kColumns] = {"姓名", "类别", "手机", "电话", "生日", "年龄", "身高", "单位",
                                      "住址", "邮编", "备注", "纪念日", "微信", "爱好", "积分"};
    for (int c = 0; c < kColumns; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), captions[c], nullptr);
    const char* categories[] = {"家人", "朋友", "同事", "球友"};
    // Row 0 holds the captions, so the persons take rows 1 to kRows and r serves as both the row
    // and the person's number.
    for (int r = 1; r <= kRows; ++r) {
        const auto text = [&](int c, const QString& value) {
            worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), value.toUtf8().constData(), nullptr);
        };
        const auto date = [&](int c, int days) {
            const QDate d = QDate(1950, 1, 1).addDays(days);
            lxw_datetime when = {d.year(), d.month(), d.day(), 0, 0, 0};
            worksheet_write_datetime(sheet, lxw_row_t(r), lxw_col_t(c), &when, dates);
        };
        text(0, QStringLiteral("联系人%1").arg(r));
        text(1, QString::fromUtf8(categories[r % 4]));
        // Written as text padded to eight digits: r = 42 gives 13800000042, always 11 digits. The
        // telephone and postcode columns are text too, since a number cell would drop their
        // leading zero.
        text(2, QStringLiteral("138%1").arg(r, 8, 10, QLatin1Char('0')));
        text(3, QStringLiteral("0%1").arg(1000000 + r));
        // Three days apart per row, so row 5000 falls 15 000 days after 1950-01-01, on 1991-01-26.
        date(4, r * 3);
        worksheet_write_number(sheet, lxw_row_t(r), 5, 20 + r % 60, nullptr);
        worksheet_write_number(sheet, lxw_row_t(r), 6, 150.5 + r % 40, nullptr);
        text(7, QStringLiteral("单位%1").arg(r % 97));
        text(8, QStringLiteral("某市某区某路%1号").arg(r));
        text(9, QStringLiteral("0%1").arg(10000 + r % 1000));
        text(10, QStringLiteral("备注"));
        date(11, r);
        text(12, QStringLiteral("wx_%1").arg(r));
        text(13, QStringLiteral("读书"));
        worksheet_write_number(sheet, lxw_row_t(r), 14, r * 10, nullptr);
    }
    // Closing is what writes the file and frees the workbook, so its result tells whether there is
    // anything to import.
    return workbook_close(book) == LXW_NO_ERROR;
}

void ImportA5000RowWorkbook(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("通讯录.xlsx"));
    if (!writeWorkbook(path)) {
        state.SkipWithError("the workbook could not be written");
        return;
    }
    std::unique_ptr<BenchDatabase> database;
    for (auto _ : state) {
        state.PauseTiming();
        // The old database must be gone before the new one is constructed: its destructor clears
        // COTEKEEP_HOME and the settings path, which would otherwise undo what the new constructor
        // had just set.
        database.reset(); // each round imports into a new database
        database = std::make_unique<BenchDatabase>();
        AddressSchema schema;
        if (!database->ok() || !schema.LoadColumnDefinitions()) {
            state.SkipWithError("no database");
            break;
        }
        state.ResumeTiming();
        SheetCells cells;
        ImportSheet sheet;
        QString error;
        AddressImport import(schema, 1);
        // The steps run in order and stop at the first failure: cells from the file, then the
        // checked sheet, then the import. The count is compared as well, so a round that skipped
        // persons does not pass as a fast one.
        if (!ReadFirstSheet(path, &cells, &error) || !BuildImportSheet(cells, &sheet, &error)
            || !import.Import(sheet, &error) || import.ImportedCount() != kRows) {
            state.SkipWithError(error.toUtf8().constData());
            break;
        }
    }
}
} // namespace

// The count is fixed because every round also builds an untimed database, which the library would
// not consider when choosing a count itself.
BENCHMARK(ImportA5000RowWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
