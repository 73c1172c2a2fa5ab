// Test set-up of fake modules: a device file that exists in the fake file root loads as a
// module; loading the same path again gives the same handle.
//
// Effect log lines:
//   LoadLibraryEx <path> flags=<n> -> <module>
//   FreeLibrary <module>
#pragma once
#include <string>

#include "platform/types.h"

namespace fake {

// The handle the device file loads as (made now if needed), so that tests can give it
// resources before the code loads it.
pl::HMODULE ModuleOf(const std::u16string& devicePath);

// Counts one more load of module, as LoadLibraryExW does (for the fakes of other loaders).
void CountModuleLoad(pl::HMODULE module);

// Modules loaded and not yet freed (a module loaded twice counts twice).
int LoadedModules();

}  // namespace fake
