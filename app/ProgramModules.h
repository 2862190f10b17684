#pragma once
// The modules of the main program, registered with its frame in the order they load. The
// whole-program tests register the same ones, so a module added here is walked there too.
#include "bookkeeping/ui/BookkeepingModule.h"
#include "pim/ui/PimModule.h"
#include "shell/ModuleRegistry.h"

inline void RegisterProgramModules(ModuleRegistry& registry)
{
    RegisterBookkeepingModule(registry);
    RegisterPimModule(registry);
}
