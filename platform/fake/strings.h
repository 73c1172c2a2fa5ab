// Test set-up of the fake string tables: one table per module handle (null: the program).
#pragma once
#include <string>

#include "platform/types.h"

namespace fake {

void SetString(pl::HMODULE module, pl::UINT id, const std::u16string& text);

// Fills the module's table from the STRINGTABLE of a resource script (lines `id, "text"`,
// `\n` and `\xHHHH` escapes); returns the number of strings read, 0 when the file is missing.
int LoadStringScript(pl::HMODULE module, const std::string& hostPath);

}  // namespace fake
