#pragma once
// The home page's prompt settings dialog, which the personal-information module implements and
// registers with the ModuleRegistry; without one the home page's command 730 stays disabled.
#include "shell/HomePromptSettings.h"

#include <functional>

class HomePromptDialog
{
public:
    virtual ~HomePromptDialog() = default;
    using Store = std::function<bool(const HomePromptSettings&)>;
    // Shows the dialog modally without a parent on the settings' seven values that it offers
    // (every one but Event). OK hands what was entered to `store` and closes only when that
    // succeeded; a failed store keeps the dialog open with every value. True when the user
    // confirmed and the settings were stored; `settings` then holds them.
    virtual bool Run(HomePromptSettings& settings, const Store& store) = 0;
};
