#include "DatabaseUpgrade.h"

#include "foundation/calendar/Clock.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/settings/ProgramFolder.h"
#include "foundation/db/SchemaSync.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"
#include "shell/CUpdateDB.h"
#include "shell/EntryConversion.h"
#include "shell/SampleDateShift.h"
#include "shell/UpgradeHost.h"

#include <QFile>

namespace {

enum Rung : int {
    Rung202 = 202,
    Rung215 = 215,
    Rung217 = 217,
    Rung218 = 218,
    Rung300 = 300,
    Rung310 = 310,
    Rung312 = 312,
    Rung320 = 320, // fund transfers split by the items' types
    Rung330 = 330, // sales of investments get their income line
    Rung336 = 336,
    Rung350 = 350,
    Rung410 = 410, // credit-card repayments
    Rung500 = 500, // memo categories, event reminders
};

// Enough below a hundredth that 4.1 (4.0999...) still counts as 4.10.
constexpr double kVersionEpsilon = 1e-7;

QString shippedSchema()
{
    QFile file(QStringLiteral(":/db/schema.sql"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Columns that older releases made without empty texts allowed.
QList<std::pair<QString, QString>> zeroLengthColumns(int rung)
{
    if (rung == Rung218)
        return {{QStringLiteral("Address"), QStringLiteral("MSN")}};
    if (rung == Rung310)
        return {{QStringLiteral("Detail_Plan"), QStringLiteral("Content")},
                {QStringLiteral("Detail_Plan"), QStringLiteral("Item_No")}};
    return {};
}

// Asked before the schema step: a table not there yet holds no records.
bool hasRecordsOfType(int inputType)
{
    QList<EntryConversion::Record> records;
    EntryConversion::ReadRecords(inputType, true, &records, SqlErrors::Quiet);
    return !records.isEmpty();
}

// A chart made before new books had a card group gets one, or no card could ever be added:
// the chart management adds no top-level item. Books with a card item or a 202 stay as they are.
bool addCardGroup(bool* added)
{
    if (!ExecuteSql(LoadSqlText(1697)))
        return false;
    CDBPack rs;
    if (!rs.Open(LoadSqlText(1696)) || rs.IsEOF())
        return false;
    *added = rs.GetLong("NUM") > 0;
    return true;
}

// A database of this version made before a table or the card group was added gets it when
// opened.
bool completeBook(bool* itemsAdded)
{
    const SchemaSync schema(shippedSchema());
    SqlTransaction transaction;
    return transaction.IsActive() && schema.Apply() && addCardGroup(itemsAdded) && transaction.Commit();
}

} // namespace

int DatabaseUpgrade::ToHundredths(double version)
{
    return int(version * 100.0 + kVersionEpsilon);
}

double DatabaseUpgrade::DecodeVersion(qint64 stored)
{
    return double(stored >> 16) + double(stored & 0xFFFF) / 100.0;
}

qint32 DatabaseUpgrade::EncodeHundredths(int hundredths)
{
    return qint32((hundredths / 100) << 16 | (hundredths % 100));
}

qint32 DatabaseUpgrade::EncodeVersion(double version)
{
    return EncodeHundredths(ToHundredths(version));
}

const QList<int>& DatabaseUpgrade::Rungs()
{
    static const QList<int> rungs{Rung202, Rung215, Rung217, Rung218, Rung300, Rung310, Rung312,
                                  Rung320, Rung330, Rung336, Rung350, Rung410, Rung500};
    return rungs;
}

QList<int> DatabaseUpgrade::RungsAbove(int databaseHundredths)
{
    QList<int> result;
    for (int rung : Rungs()) {
        if (rung > databaseHundredths)
            result.append(rung);
    }
    return result;
}

bool DatabaseUpgrade::IsUsable(Outcome outcome)
{
    return outcome == Outcome::Current || outcome == Outcome::Upgraded || outcome == Outcome::NoVersion;
}

DatabaseUpgrade::DatabaseUpgrade(UpgradeHost& host, bool sampleDatabase, double programVersion)
    : m_host(host),
      m_sample(sampleDatabase),
      m_programHundredths(ToHundredths(programVersion > 0.0 ? programVersion : GetFileVersionNumber()))
{
}

DatabaseUpgrade::~DatabaseUpgrade() = default;

DatabaseUpgrade::Outcome DatabaseUpgrade::Run()
{
    return Run(CDateTime::FromQDateTime(Clock::now()));
}

DatabaseUpgrade::Outcome DatabaseUpgrade::Run(const CDateTime& now)
{
    m_finished.clear();
    m_left = 0;
    qint64 stored = 0;
    {
        CDBPack rs;
        if (!rs.Open(LoadSqlText(383)))
            return Outcome::Unreadable;
        if (rs.IsEOF())
            return Outcome::NoVersion;
        const QVariant value = rs.GetFieldValue("Ver_DB");
        bool isNumber = false;
        stored = value.toLongLong(&isNumber);
        if (value.isNull() || value.typeId() != QMetaType::LongLong || !isNumber || stored < 0 || stored > 0x7FFFFFFF)
            return Outcome::Unreadable;
    }
    m_databaseHundredths = int(stored >> 16) * 100 + int(stored & 0xFFFF);
    if (m_databaseHundredths > m_programHundredths)
        return Outcome::Newer;

    Outcome outcome = Outcome::Current;
    if (m_databaseHundredths < m_programHundredths) {
        const SchemaSync schema(shippedSchema());
        for (int rung : RungsAbove(m_databaseHundredths)) {
            if (rung > m_programHundredths)
                break; // a later release's step is not this program's to take
            if (!runRung(rung, now, schema))
                return Outcome::Failed;
            m_finished.append(rung);
        }
        if (!ExecuteSql(LoadSqlText(398), {SqlArg::Int(EncodeHundredths(m_programHundredths))}))
            return Outcome::Failed;
        outcome = Outcome::Upgraded;
    }
    bool itemsAdded = false;
    if (!completeBook(&itemsAdded))
        return Outcome::Failed;
    // The modules read the converted entries and items afresh.
    if (outcome == Outcome::Upgraded || itemsAdded)
        m_host.ItemsChanged();
    if (m_left > 0)
        m_host.TellLeftEntries(m_left);
    if (m_sample && !SampleDateShift().Run(now))
        return Outcome::Failed;
    return outcome;
}

bool DatabaseUpgrade::runRung(int rung, const CDateTime& now, const SchemaSync& schema)
{
    // The questions first: no transaction waits on the user.
    QString interestItem;
    if (rung == Rung320 && hasRecordsOfType(4))
        interestItem = m_host.AskDepositInterestItem(m_sample);
    if (rung == Rung410)
        m_host.ReviewCreditCardItems();

    SqlTransaction transaction;
    if (!transaction.IsActive() || !schema.Apply())
        return false;
    for (const auto& [table, column] : zeroLengthColumns(rung))
        SetAllowZeroLength(table, column);
    if (!runConversion(rung, now, interestItem))
        return false;
    if (!ExecuteSql(LoadSqlText(398), {SqlArg::Int(EncodeHundredths(rung))}))
        return false;
    return transaction.Commit();
}

bool DatabaseUpgrade::runConversion(int rung, const CDateTime& now, const QString& interestItem)
{
    if (rung != Rung320 && rung != Rung330 && rung != Rung410 && rung != Rung500)
        return true;
    if (rung == Rung500)
        return CUpdateDB().UpgradeTo50(now);
    StoredItems items;
    if (!items.Read())
        return false;
    EntryConversion conversion(items);
    bool ok = false;
    if (rung == Rung320)
        ok = conversion.ConvertTransferEntries(interestItem);
    else if (rung == Rung330)
        ok = conversion.ConvertInputType10();
    else
        ok = conversion.ConvertCreditCardEntries();
    m_left += ok ? conversion.Left() : 0;
    return ok;
}
