/*
 * Redirects the program folder, the settings file and the clock to test values: each constructor
 * installs its override and each destructor withdraws it. The overrides are process-wide, so
 * objects of one kind must not overlap unless they end in reverse order. Only the folder class
 * restores what it found; the other two reset their hook to an empty value.
 */
#include "TestFolders.h"

#include "foundation/calendar/Clock.h"
#include "foundation/settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TempProgramFolder::TempProgramFolder()
    : m_oldHome(qgetenv("COTEKEEP_HOME")), m_hadHome(qEnvironmentVariableIsSet("COTEKEEP_HOME"))
{
    qputenv("COTEKEEP_HOME", m_dir.path().toLocal8Bit());
}

TempProgramFolder::~TempProgramFolder()
{
    // An unset variable and an empty one both read as an empty array, so the flag decides between
    // restoring and unsetting.
    if (m_hadHome)
        qputenv("COTEKEEP_HOME", m_oldHome);
    else
        qunsetenv("COTEKEEP_HOME");
}

void TempProgramFolder::touch(const QString& relative, const QByteArray& content) const
{
    const QString full = m_dir.filePath(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
}

TempSettingsFile::TempSettingsFile()
{
    SettingsStore::setFileForTesting(path());
}

TempSettingsFile::~TempSettingsFile()
{
    SettingsStore::setFileForTesting(QString());
}

QString TempSettingsFile::path() const
{
    return m_dir.filePath(QStringLiteral("Cotekeep.ini"));
}

FixedClock::FixedClock(const QDateTime& now) : m_now(now)
{
    Clock::setNowForTesting(m_now);
}

FixedClock::~FixedClock()
{
    Clock::setNowForTesting(QDateTime());
}

void FixedClock::set(const QDateTime& now)
{
    m_now = now;
    Clock::setNowForTesting(m_now);
}

void FixedClock::advanceDays(int days)
{
    set(m_now.addDays(days));
}

// QDateTime clamps to the end of a shorter month: 31 January plus one month is 28 or 29 February,
// and a further month keeps that day.
void FixedClock::advanceMonths(int months)
{
    set(m_now.addMonths(months));
}

void FixedClock::advanceSeconds(qint64 seconds)
{
    set(m_now.addSecs(seconds));
}
