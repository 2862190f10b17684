#pragma once
// What the personal-information module gives the frame: its panels and context menus,
// registered at start-up.
class ModuleRegistry;

// The context menu of a plain record list: add, change, delete and sort.
inline constexpr unsigned RecordListMenu = 747;

void RegisterPimModule(ModuleRegistry& registry);
