// The address book's table view over 20 000 persons with 15 shown fields (the shipped ones,
// an integer, a decimal and a date added by the user): the query, every cell's text and the
// sorted list. Goal: under 300 ms.
#include "bench/BenchDatabase.h"
#include "pim/AddressSchema.h"
#include "pim/AddressTable.h"
#include "pim/ui/CCtrlWndPerson.h"

#include "controls/lists/CListWnd.h"
#include "foundation/db/DBPack.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {
constexpr int kPersons = 20000;

bool makeBook()
{
    AddressSchema schema;
    if (!schema.LoadColumnDefinitions() || !schema.AddUserColumn(QStringLiteral("年龄"), 2)
        || !schema.AddUserColumn(QStringLiteral("存款"), 3) || !schema.AddUserColumn(QStringLiteral("纪念日"), 4))
        return false;
    // Looked up after the last AddUserColumn, so the references below are not held across a change
    // to the list.
    const AddressFieldList& f = schema.Fields();
    const QString age = f[schema.FindFieldByDisplayName(QStringLiteral("年龄"))].ColName;
    const QString money = f[schema.FindFieldByDisplayName(QStringLiteral("存款"))].ColName;
    // The whole field is kept because a date has two columns to fill: the date itself and the one
    // named by AttachColName, which gets i % 2.
    const AddressField& day = f[schema.FindFieldByDisplayName(QStringLiteral("纪念日"))];
    // Birthdays step by 7 days modulo 20 000, so they are all different and not in row order: i =
    // 2858 gives day 6. Every fourth person has no anniversary, which brings empty cells into the
    // test. arg fills the lowest markers first, %1 and then %2 to %5, and leaves the %08d of
    // printf to SQLite.
    const QString sql = QStringLiteral(
        "BEGIN; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO Address (Person_No, ClassID, Name, Birthday, IsSolar, Mobile, Telephone, Email, QQ, MSN, "
        "Company, HomeAddress, PostCode, Remark, %2, %3, %4, %5) "
        "SELECT 1 + i % 2, 1 + i % 5, '联系人' || i, date('1950-01-01', '+' || (i * 7 % 20000) || ' days'), i % 3 <> 0, "
        "'138' || printf('%08d', i), '010-' || i, 'p' || i || '@example.com', '' || (10000 + i), '', '单位' || (i % 97), "
        "'某市某区某路' || i || '号', '100' || (i % 1000), '备注', 20 + i % 60, i * 1.25, "
        "CASE WHEN i % 4 = 0 THEN NULL ELSE date('2000-01-01', '+' || i || ' days') END, i % 2 FROM n; COMMIT;")
                            .arg(kPersons - 1)
                            .arg(age, money, day.ColName, day.AttachColName);
    return sqlite3_exec(GetDatabaseHandle(), sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

void TableViewOf20000Persons(benchmark::State& state)
{
    QWidget host;
    auto* panel = new CCtrlWndPerson;
    panel->Create(0, 0, 200, 600, &host);
    PimSession session;
    session.currentUser = 1;
    // makeBook gives the persons to users 1 and 2 in turn, so this filter lets all 20 000 through.
    session.shareFilter = [](int) { return QStringLiteral("(Person_No=1 OR Person_No=2)"); };
    panel->SetSessionForTesting(session);
    // The first filling happens here, outside the timing; the loop measures refreshing a view that
    // is already open.
    panel->OpenView(CCtrlWndPerson::TableView, false);
    // Guards against timing an empty or partial list. A skip before the loop leaves it without
    // rounds, and the panel is still deleted below.
    if (panel->List()->GetItemCount() != kPersons || panel->List()->GetColumnCount() != 15)
        state.SkipWithError("the table does not show the book");
    for (auto _ : state) {
        panel->RefreshTable(0);
        benchmark::DoNotOptimize(panel->List()->GetItemCount());
    }
    delete panel;
}
// The part of the fill that is the database's: the query and every cell's text.
void CellTextsOf20000Persons(benchmark::State& state)
{
    // Loaded once before the loop, so reading the definitions is not part of the time.
    AddressSchema schema;
    schema.LoadColumnDefinitions();
    for (auto _ : state) {
        CDBPack rs;
        rs.Open(AddressTable::Query(0, QStringLiteral("(Person_No=1 OR Person_No=2)")));
        // The lengths are summed and handed to DoNotOptimize, so the compiler cannot drop the work
        // of making the texts.
        qsizetype total = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            for (const AddressField& f : schema.Fields()) {
                if (f.IsShown())
                    total += AddressTable::CellText(f, rs).size();
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
} // namespace

BENCHMARK(CellTextsOf20000Persons)->Unit(benchmark::kMillisecond);
BENCHMARK(TableViewOf20000Persons)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Set before QApplication is constructed, which is when Qt chooses its platform; the widgets
    // then need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchDatabase database;
    if (!database.ok() || !makeBook()) {
        std::fprintf(stderr, "AddressTableBench: the address book could not be made\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
