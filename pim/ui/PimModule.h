#pragma once
// What the personal-information module gives the frame: its panels and context menus,
// registered at start-up.
class ModuleRegistry;

void RegisterPimModule(ModuleRegistry& registry);
