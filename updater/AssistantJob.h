#pragma once
// The update assistant's work: after the updater has ended, copy its new file over the old one
// (a second after the start, up to ten tries half a second apart, as the old file may still be
// in use) and start the main program. What could not be done is written down in Failures().
#include "updater/AssistantCommand.h"

#include <QStringList>
#include <functional>

class AssistantJob
{
public:
    static constexpr int kFirstWaitMs = 1000;
    static constexpr int kRetryWaitMs = 500;
    static constexpr int kCopyAttempts = 10;

    using Sleep = std::function<void(int ms)>;
    using Starter = std::function<bool(const QString& program)>;

    // By default the thread sleeps and the program is started detached.
    explicit AssistantJob(Sleep sleep = {}, Starter starter = {});

    void Run(const AssistantCommand& command);
    const QStringList& Failures() const { return m_failures; }

private:
    void copy(const QString& source, const QString& destination);

    Sleep m_sleep;
    Starter m_starter;
    QStringList m_failures;
};
