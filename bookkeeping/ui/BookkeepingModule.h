#pragma once
// What the bookkeeping module gives the frame: its services, registered at start-up. The
// panels register here too as they arrive.
class ModuleRegistry;

void RegisterBookkeepingModule(ModuleRegistry& registry);
