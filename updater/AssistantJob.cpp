/*
 * Carries out a parsed command: an optional copy with retries, then an optional program start. The
 * two steps are independent, so a failed copy is noted and the program is still started. Failures
 * are gathered in one list that Run does not clear, so a second Run adds to the first one's.
 */
#include "AssistantJob.h"

#include "foundation/UpdateJournal.h"
#include "updater/UpdateFileCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

// An empty function is replaced by the real one, so Run and copy can call both members without a
// check. The default starter makes the program's own folder its working directory.
AssistantJob::AssistantJob(Sleep sleep, Starter starter)
    : m_sleep(sleep ? std::move(sleep) : Sleep([](int ms) { QThread::msleep(ms); })),
      m_starter(starter ? std::move(starter) : Starter([](const QString& program) {
          return QProcess::startDetached(program, {}, QFileInfo(program).absolutePath());
      }))
{
}

void AssistantJob::Run(const AssistantCommand& command)
{
    if (command.WantsCopy()) {
        // The updater is still ending when the assistant starts.
        m_sleep(kFirstWaitMs);
        // An empty source is no failure; a named source that does not exist is.
        if (!command.source.isEmpty() && QFileInfo::exists(command.source))
            copy(command.source, command.destination);
        else if (!command.source.isEmpty())
            m_failures << QStringLiteral("要复制的文件“%1”不存在").arg(QDir::toNativeSeparators(command.source));
    }
    if (command.WantsStart() && !command.program.isEmpty()) {
        if (!QFileInfo::exists(command.program))
            m_failures << QStringLiteral("程序“%1”不存在").arg(QDir::toNativeSeparators(command.program));
        else if (!m_starter(command.program))
            m_failures << QStringLiteral("程序“%1”无法启动").arg(QDir::toNativeSeparators(command.program));
    }
}

void AssistantJob::copy(const QString& source, const QString& destination)
{
    if (destination.isEmpty()) {
        m_failures << QStringLiteral("没有给出复制的目标文件");
        return;
    }
    // What a copy cut off last time left beside the destination.
    UpdateJournal::RemoveLeftovers(destination);
    QString error;
    for (int attempt = 1; attempt <= kCopyAttempts; ++attempt) {
        if (UpdateFileCopy::CopyOver(source, destination, &error)) {
            // The source goes only after a successful copy; until then it is needed for the next
            // try.
            QFile::remove(source);
            return;
        }
        // No wait after the last try: ten tries have nine waits, 4.5 seconds in all.
        if (attempt < kCopyAttempts)
            m_sleep(kRetryWaitMs);
    }
    m_failures << QStringLiteral("%1 次尝试后仍无法复制：%2").arg(kCopyAttempts).arg(error);
}
