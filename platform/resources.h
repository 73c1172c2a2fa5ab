// Resources stored in a program file: found by name and type, loaded and read as bytes.
#pragma once
#include "platform/types.h"

namespace pl {

struct HRSRC__;
using HRSRC = HRSRC__*;

// module null: the running program. Name and type are strings ("PELKSW", "BIN").
HRSRC FindResourceW(HMODULE module, const char16_t* name, const char16_t* type);
HANDLE LoadResource(HMODULE module, HRSRC resource);
DWORD SizeofResource(HMODULE module, HRSRC resource);
const void* LockResource(HANDLE loaded);

}  // namespace pl
