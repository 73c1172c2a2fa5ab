// Replacing a file by another in one step: the way to rewrite a file without a moment in which
// neither its old nor its new contents exist.
#pragma once
#include "platform/types.h"

namespace pl {

constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;

// Moves `from` to `to`; with MOVEFILE_REPLACE_EXISTING an existing `to` is replaced, so a
// reader finds either the old file or the new one. FALSE (last error set) on failure, and both
// files stay as they were.
BOOL MoveFileExW(const char16_t* from, const char16_t* to, DWORD flags);

}  // namespace pl
