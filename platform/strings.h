// Strings from a module's string table (LoadStringW).
#pragma once
#include "platform/types.h"

namespace pl {

// Copies string `id` of `module` (null: the running program) into buffer, cut to
// bufferMax - 1 characters and terminated; returns its length, 0 when there is no such string.
int LoadStringW(HMODULE module, UINT id, char16_t* buffer, int bufferMax);

}  // namespace pl
