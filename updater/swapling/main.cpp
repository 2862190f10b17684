// Swapling, the update assistant: copies the updater's new file over the old one and starts the
// main program again. It shows nothing; what fails is written to Temp/Swapling.log in the
// program folder, and it always ends with 0.
#include "foundation/UpdateJournal.h"
#include "foundation/UpdateServer.h"
#include "foundation/settings/ProgramFolder.h"
#include "updater/AssistantCommand.h"
#include "updater/AssistantJob.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

namespace {
void writeLog(const QStringList& arguments, const QStringList& failures)
{
    const QString folder = GetUpdateTempFolder();
    if (folder.isEmpty())
        return;
    QFile log(folder + QStringLiteral("/Swapling.log"));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QString text = QDateTime::currentDateTime().toString(Qt::ISODate) + QLatin1Char(' ')
                   + arguments.join(QLatin1Char(' ')) + QLatin1Char('\n');
    for (const QString& failure : failures)
        text += QStringLiteral("  ") + failure + QLatin1Char('\n');
    log.write(text.toUtf8());
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // An install the updater could not finish is put back before the main program starts.
    QString recovery;
    if (UpdateJournal::RecoverFolder(GetProgramDir(), &recovery) == UpdateJournal::Outcome::Failed)
        writeLog(arguments, {recovery});
    AssistantCommand command;
    QString error;
    if (!AssistantCommand::Parse(arguments, &command, &error)) {
        writeLog(arguments, {error});
        return 0;
    }
    AssistantJob job;
    job.Run(command);
    if (!job.Failures().isEmpty())
        writeLog(arguments, job.Failures());
    return 0;
}
