// Resource modules loaded as data files (language module, image library, icon libraries).
#pragma once
#include "platform/types.h"

namespace pl {

constexpr DWORD LOAD_LIBRARY_AS_DATAFILE = 0x2;

// file null gives null. reserved is always null here.
HMODULE LoadLibraryExW(const char16_t* file, HANDLE reserved, DWORD flags);
BOOL FreeLibrary(HMODULE module);

}  // namespace pl
