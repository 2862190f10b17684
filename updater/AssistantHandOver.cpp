/*
 * Replaces the running process with the assistant by execv, so a successful call never returns to
 * its caller. An empty command is turned down before anything is saved or started, and leaves
 * `error` untouched.
 */
#include "AssistantHandOver.h"

#include "foundation/settings/ProgramFolder.h"
#include "foundation/settings/SettingsStore.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

QString AssistantProgramPath()
{
    return GetProgramDir() + QStringLiteral("/Swapling");
}

bool HandOverToAssistant(const AssistantCommand& command, QString* error)
{
    if (command.command.isEmpty())
        return false;
    // Nothing after execv runs: what the user set must be on disk first.
    SettingsStore::sync();
    const QByteArray program = QFile::encodeName(AssistantProgramPath());
    // By custom the first argument is the program's own path; the command's tokens follow it.
    std::vector<QByteArray> arguments{program};
    for (const QString& argument : command.Arguments())
        arguments.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    // These pointers reach into the byte arrays of `arguments`, which must stay alive and
    // unchanged until execv.
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    // execv finds the end of the list by this null.
    argv.push_back(nullptr);
    ::execv(program.constData(), argv.data());
    if (error)
        *error = QStringLiteral("升级助手无法启动：%1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}
