#pragma once
// The updater's last act: the settings are written out, then the process becomes the update
// assistant Swapling of the program folder with the command's four tokens as its arguments.
#include "updater/AssistantCommand.h"

// Returns only when there is nothing to hand over (false) or the assistant could not be started
// (false, with the reason in `error`).
bool HandOverToAssistant(const AssistantCommand& command, QString* error = nullptr);
// The assistant's path: "Swapling" in the program folder.
QString AssistantProgramPath();
