// Removing a field of the address book rebuilds the table Address: 20 000 persons with 20
// shown fields, every row copied with its key. Goal: under 500 ms.
#include "bench/BenchDatabase.h"
#include "pim/AddressSchema.h"

#include "foundation/db/DBPack.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {
constexpr int kPersons = 20000;

// Runs one or more statements on the open database, stopping at the first that fails.
bool run(const QString& sql)
{
    return sqlite3_exec(GetDatabaseHandle(), sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The shipped 12 shown fields and 7 of the user's: 19, and the field each round removes.
bool makeBook(AddressSchema& schema)
{
    if (!schema.LoadColumnDefinitions())
        return false;
    // The numbers are the column types the switch below tells apart: 2 gets integers, 3 decimals,
    // 4 dates, and 0 falls to the default, a text.
    const int types[] = {0, 2, 3, 4, 0, 2, 3};
    for (int i = 0; i < 7; ++i) {
        if (!schema.AddUserColumn(QStringLiteral("项目%1").arg(i), types[i]))
            return false;
    }
    QStringList columns;
    QStringList values;
    // Collects the columns named Col..., which the statement below cannot name in advance. Both
    // lists grow together, so the nth expression fills the nth column.
    for (const AddressField& f : schema.Fields()) {
        if (!f.ColName.startsWith(QLatin1String("Col")))
            continue;
        columns.append(f.ColName);
        switch (f.ColType) {
        case 2: values.append(QStringLiteral("i % 90")); break;
        case 3: values.append(QStringLiteral("i * 1.5")); break;
        case 4: values.append(QStringLiteral("date('2000-01-01', '+' || i || ' days')")); break;
        case 5: values.append(QStringLiteral("i % 2")); break;
        default: values.append(QStringLiteral("'文本' || i")); break;
        }
    }
    // The recursive query counts i from 0 to 19 999, one row per person. The last two markers are
    // filled in a single arg call, and a remainder such as i % 90 survives because a space follows
    // its percent sign.
    return run(QStringLiteral(
                   "BEGIN; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                   "INSERT INTO Address (Person_No, ClassID, Name, Birthday, IsSolar, Mobile, Telephone, Email, QQ, "
                   "MSN, Company, HomeAddress, PostCode, Remark, %2) "
                   "SELECT 1 + i % 2, 1 + i % 5, '联系人' || i, date('1950-01-01', '+' || (i % 20000) || ' days'), 1, "
                   "'138' || i, '010-' || i, 'p' || i || '@example.com', '' || (10000 + i), '', '单位' || (i % 97), "
                   "'某市某区某路' || i || '号', '100' || (i % 1000), '备注', %3 FROM n; COMMIT;")
                   .arg(kPersons - 1)
                   .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
}

// Made once in main: each repetition removes a field of the same book.
AddressSchema* g_schema = nullptr;

void RemoveAFieldOf20000Persons(benchmark::State& state)
{
    AddressSchema& schema = *g_schema;
    for (auto _ : state) {
        // Adding and filling the field is preparation and stays out of the time. Each round puts
        // back what the last one removed, so every removal starts from the same number of fields.
        state.PauseTiming();
        // The field this round removes: the 20th, filled in every row.
        if (!schema.AddUserColumn(QStringLiteral("临时"), 0)
            || !run(QStringLiteral("UPDATE Address SET %1 = 'x' || Address_No").arg(schema.Fields().last().ColName))) {
            state.SkipWithError("the field could not be added");
            break;
        }
        // The new field is the last in the list; its order is read before the clock starts, so
        // that the time covers DeleteField alone.
        const int order = schema.Fields().last().DisplayOrder;
        state.ResumeTiming();
        if (!schema.DeleteField(order)) {
            state.SkipWithError("the field could not be removed");
            break;
        }
    }
    // The loop ends with the field removed, so one is added to report the table as it was before
    // the removal: 19 + 1 = 20.
    state.counters["fields"] = schema.CountShownFields() + 1;
}
} // namespace

BENCHMARK(RemoveAFieldOf20000Persons)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BenchDatabase database;
    AddressSchema schema;
    // ok() is tested first because makeBook works on the database that the constructor opened.
    if (!database.ok() || !makeBook(schema)) {
        std::fprintf(stderr, "AddressRebuildBench: the address book could not be made\n");
        return 1;
    }
    // The benchmark function takes no argument of ours, so it reaches the schema through this
    // pointer. The schema lives in main and outlasts the runs.
    g_schema = &schema;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
