#include "XlsReaderProcess.h"

#include "XlsReaderReply.h"
#include "XlsSheetReader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

namespace {
QString& programOverride()
{
    static QString program;
    return program;
}
} // namespace

XlsReaderProcess::XlsReaderProcess(QString program, int timeoutMs)
    : m_program(std::move(program)), m_timeoutMs(timeoutMs)
{
}

QString XlsReaderProcess::ProgramPath()
{
    if (!programOverride().isEmpty())
        return programOverride();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/XlsReader");
}

bool XlsReaderProcess::Read(const QString& path, SheetCells* cells, QString* error,
                             const SheetReadControl* control) const
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QString damaged = XlsReadResultText(XlsReadResult::Damaged);
    QProcess helper;
    helper.setProgram(m_program);
    helper.setArguments({path});
    helper.setStandardInputFile(QProcess::nullDevice());
    helper.setStandardErrorFile(QProcess::nullDevice());
    const QDeadlineTimer deadline(m_timeoutMs);
    helper.start(QIODevice::ReadOnly);
    if (!helper.waitForStarted(int(deadline.remainingTime())))
        return fail(QStringLiteral("文件不存在或不能读取"));

    QByteArray reply;
    const auto stop = [&helper] {
        helper.kill();
        helper.waitForFinished();
    };
    // A cancel is looked for this often while the helper works.
    constexpr qint64 kCancelLookMs = 100;
    for (;;) {
        const qint64 wait = control ? qMin(deadline.remainingTime(), kCancelLookMs) : deadline.remainingTime();
        const bool more = helper.waitForReadyRead(int(wait));
        if (control && control->Cancelled()) {
            stop();
            return fail(QString());
        }
        // Only a look for a cancel ended the wait: the helper is still at work (with its output
        // closed, a wait for its end keeps this from spinning).
        if (!more && control && helper.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            helper.waitForFinished(int(qMin(deadline.remainingTime(), kCancelLookMs)));
            reply += helper.readAllStandardOutput();
            if (helper.state() != QProcess::NotRunning)
                continue;
        }
        reply += helper.readAllStandardOutput();
        if (reply.size() > MaxReplyBytes) {
            stop();
            return fail(damaged);
        }
        if (more)
            continue;
        // No more output: the helper ended, closed its output early or ran out of time. Wait for
        // its end rather than polling a closed channel.
        if (helper.state() != QProcess::NotRunning && !helper.waitForFinished(int(deadline.remainingTime()))) {
            stop();
            return fail(damaged);
        }
        break;
    }
    reply += helper.readAllStandardOutput();
    if (helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0)
        return fail(damaged);

    XlsReadResult result = XlsReadResult::Damaged;
    SheetCells read;
    if (!XlsReaderReply::Decode(reply, &result, &read))
        return fail(damaged);
    if (result != XlsReadResult::Read)
        return fail(XlsReadResultText(result));
    *cells = std::move(read);
    return true;
}

XlsReaderProgramOverride::XlsReaderProgramOverride(const QString& program) : m_previous(programOverride())
{
    programOverride() = program;
}

XlsReaderProgramOverride::~XlsReaderProgramOverride()
{
    programOverride() = m_previous;
}
