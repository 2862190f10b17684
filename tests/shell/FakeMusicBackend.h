#pragma once
// A sound output for tests: records what the player asked, fails the files it is told to,
// and lets the test say when a file has ended or failed while playing.
#include "shell/MusicBackend.h"

#include <QSet>
#include <QStringList>

struct FakeMusicLog
{
    QStringList calls;      // "open a.wav", "play", "pause", "close"
    QStringList played;     // file names that started, in order
    QSet<QString> unopenable; // file names Open refuses
    QSet<QString> unplayable; // file names Play refuses
    bool noOutput = false;    // the machine has no sound output
};

class FakeMusicBackend : public MusicBackend
{
public:
    explicit FakeMusicBackend(FakeMusicLog* log) : m_log(log) {}

    bool HasOutput() const override { return !m_log->noOutput; }
    bool Open(const QString& path) override
    {
        m_name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        m_log->calls << QStringLiteral("open ") + m_name;
        m_open = !m_log->unopenable.contains(m_name);
        return m_open;
    }
    bool Play() override
    {
        m_log->calls << QStringLiteral("play");
        if (!m_open || m_log->unplayable.contains(m_name))
            return false;
        m_log->played << m_name;
        return true;
    }
    void Pause() override { m_log->calls << QStringLiteral("pause"); }
    void Close() override
    {
        m_log->calls << QStringLiteral("close");
        m_open = false;
    }

    // What the sound output reports on its own.
    void EndOfMedia()
    {
        if (onFinished)
            onFinished();
    }
    void Fail()
    {
        if (onFailed)
            onFailed();
    }

private:
    FakeMusicLog* m_log;
    QString m_name;
    bool m_open = false;
};
