#pragma once
// What the personal-information module gives the home page: the prompt settings dialog and
// the year's festivals, birthdays and anniversaries.
#include "shell/HomePromptDialog.h"
#include "shell/PersonalDates.h"

class ModuleRegistry;

void RegisterPimHomeServices(ModuleRegistry& registry);
// The home page's list over the calendar's, reading the address book with the frame's share filter.
std::unique_ptr<PersonalDates> MakePersonalDates(CMainFrameBase* frame);
