#pragma once
// Fixtures that keep tests away from the machine's own program folder and settings.
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A temporary program folder, named by COTEKEEP_HOME while the object lives.
class TempProgramFolder
{
public:
    TempProgramFolder();
    ~TempProgramFolder();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // Creates a file (and its folders) below the program folder.
    void touch(const QString& relative, const QByteArray& content = {}) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    bool m_hadHome;
};

// A temporary settings file in place of the user's own while the object lives.
class TempSettingsFile
{
public:
    TempSettingsFile();
    ~TempSettingsFile();
    QString path() const;

private:
    QTemporaryDir m_dir;
};

// Sets the program's clock while the object lives.
class FixedClock
{
public:
    explicit FixedClock(const QDateTime& now);
    ~FixedClock();
    void set(const QDateTime& now);
    void advanceDays(int days);
    void advanceMonths(int months);
    void advanceSeconds(qint64 seconds);

private:
    QDateTime m_now;
};

// The usual environment of a test: program folder, settings and clock.
class ProgramTest : public ::testing::Test
{
protected:
    TempProgramFolder programFolder;
    TempSettingsFile settingsFile;
};
