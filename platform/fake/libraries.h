// Test set-up of fake code libraries: a library loads when a test gave it functions; its
// handle is the module handle of its name (fake::ModuleOf), freed with pl::FreeLibrary.
//
// Effect log lines:
//   LoadLibrary <file> -> <module>          (0 when there is no such library)
//   GetProcAddress <module> <name> -> <found|none>
#pragma once
#include <string>

#include "platform/libraries.h"

namespace fake {

// The library `file` (matched without case) exports `function` as `name`.
void AddLibraryFunction(const std::u16string& file, const std::u16string& name,
                        pl::FARPROC function);

}  // namespace fake
