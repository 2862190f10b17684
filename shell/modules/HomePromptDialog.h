#pragma once
// The home page's prompt settings dialog, which the personal-information module implements and
// registers with the ModuleRegistry; without one the home page's command 730 stays disabled.
#include "shell/HomePromptSettings.h"

class HomePromptDialog
{
public:
    virtual ~HomePromptDialog() = default;
    // Shows the dialog modally without a parent on the settings' seven values that it offers
    // (every one but Event). True when the user confirmed; `settings` then holds what was entered.
    virtual bool Run(HomePromptSettings& settings) = 0;
};
