// The command lines of the updater and of the update assistant: anyone can start either program
// with any arguments (here split at each zero byte). The assistant's arguments parse or are
// refused with a reason, and a parsed command survives its own four-argument form unchanged.
#include "FuzzSupport.h"
#include "updater/AssistantCommand.h"
#include "updater/UpdateResultView.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QStringList arguments;
    for (const QByteArray& argument : FuzzBytes(data, size).split('\0'))
        arguments << QString::fromLocal8Bit(argument);
    (void)StartsUpdateAtOnce(arguments);

    AssistantCommand command;
    QString error;
    if (!AssistantCommand::Parse(arguments, &command, &error)) {
        if (error.isEmpty())
            abort(); // a refusal always says why
        return 0;
    }
    AssistantCommand again;
    if (!AssistantCommand::Parse(command.Arguments(), &again) || again.command != command.command
        || again.source != command.source || again.destination != command.destination || again.program != command.program)
        abort(); // the hand-over would shift or change a path
    return 0;
}
