// Test set-up of the program files of fake processes: a process without one cannot be opened.
#pragma once
#include <string>

#include "platform/types.h"

namespace fake {

void SetProgramFile(pl::DWORD processId, const std::u16string& path);

}  // namespace fake
