// Shared by the win32 backend: <windows.h> and the casts between seam types and Win32 types.
#pragma once
// The seam's types first: <windows.h> defines macros (RGB, HKEY_CURRENT_USER, ...) that are
// names there.
#include "platform/types.h"

#include <windows.h>

namespace w32 {

inline const wchar_t* W(const char16_t* s) { return reinterpret_cast<const wchar_t*>(s); }
inline wchar_t* W(char16_t* s) { return reinterpret_cast<wchar_t*>(s); }
inline const char16_t* U(const wchar_t* s) { return reinterpret_cast<const char16_t*>(s); }
inline char16_t* U(wchar_t* s) { return reinterpret_cast<char16_t*>(s); }

// Seam handle <-> Win32 handle of the same kind (both are plain pointers).
template <class To, class From>
inline To H(From h) { return reinterpret_cast<To>(h); }

// A module the seam names, or the running program for none.
template <class Module>
inline HINSTANCE InstanceOf(Module module) {
  return module ? H<HINSTANCE>(module) : ::GetModuleHandleW(nullptr);
}

}  // namespace w32

// On the device: its own calls and its names for the shell's (empty elsewhere).
#include "platform/win32/ce_api.h"
