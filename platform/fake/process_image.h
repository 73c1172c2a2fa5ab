// Test set-up of the program files of fake processes.
#pragma once
#include <string>

#include "platform/types.h"

namespace fake {

// The path GetProcessImageFileName reports for the process (none: it reports nothing).
void SetProcessImage(pl::DWORD processId, const std::u16string& path);

}  // namespace fake
