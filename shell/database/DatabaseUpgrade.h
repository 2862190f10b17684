#pragma once
// Brings an older database up to the running program's release, rung by rung, before any
// module reads it.
//
// The version row holds the release that last upgraded the database: the major version in
// the high 16 bits, the minor version in hundredths in the low 16 bits (5.15 = 5 << 16 | 15).
// Every rung above the database's release runs in the order of the ladder, each in one
// transaction: the schema step (tables, columns and indexes brought to the shipped schema),
// the rung's data conversions, then the rung's release into the version row. A rung that
// fails is undone, the version row keeps the last finished rung and the database is not
// used. The questions a rung asks are asked before its transaction starts.
//
// Every open then completes the book in one transaction: tables added since its release, and
// the card group for a chart that has no card item and no 202.
//
// The sample database's dates move into recent months at the end of every open, also when
// no rung ran.
#include "foundation/calendar/DateTime.h"

#include <QList>
#include <QString>

class SchemaSync;
class UpgradeHost;

class DatabaseUpgrade
{
public:
    enum class Outcome {
        Current,    // the database was at the program's release
        Upgraded,   // rungs ran and all finished
        NoVersion,  // the database has no version row: used as it is
        Newer,      // written by a later release: refused, left unchanged
        Unreadable, // the version row cannot be read: refused
        Failed,     // a rung or the sample's date shift failed: refused
    };

    // Releases in hundredths (5.15 = 515).
    static int ToHundredths(double version);
    static double DecodeVersion(qint64 stored);
    static qint32 EncodeVersion(double version);
    static qint32 EncodeHundredths(int hundredths);
    // The rungs of the ladder, in hundredths, in the order they run.
    static const QList<int>& Rungs();
    // The rungs a database of this release needs.
    static QList<int> RungsAbove(int databaseHundredths);
    static bool IsUsable(Outcome outcome);

    // programVersion 0: the running program's own.
    DatabaseUpgrade(UpgradeHost& host, bool sampleDatabase, double programVersion = 0.0);
    ~DatabaseUpgrade();

    // Runs on the open database with the clock's time.
    Outcome Run();
    Outcome Run(const CDateTime& now);

    double DatabaseVersion() const { return m_databaseHundredths / 100.0; }
    // The rungs that finished in the last run.
    const QList<int>& FinishedRungs() const { return m_finished; }
    // Entries and plans the conversions had to leave.
    int LeftEntries() const { return m_left; }

private:
    bool runRung(int rung, const CDateTime& now, const SchemaSync& schema);
    bool runConversion(int rung, const CDateTime& now, const QString& interestItem);

    UpgradeHost& m_host;
    bool m_sample;
    int m_programHundredths;
    int m_databaseHundredths = 0;
    QList<int> m_finished;
    int m_left = 0;
};
