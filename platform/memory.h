// The local heap: blocks that lists, heap strings and messages carrying strings (1025) use.
#pragma once
#include "platform/types.h"

namespace pl {

constexpr UINT LMEM_FIXED = 0x0;
constexpr UINT LMEM_MOVEABLE = 0x2;
constexpr UINT LMEM_ZEROINIT = 0x40;
constexpr UINT LPTR = LMEM_FIXED | LMEM_ZEROINIT;

// A block of bytes, or null when memory runs out.
void* LocalAlloc(UINT flags, std::size_t bytes);
// The block moved or grown to bytes (LMEM_MOVEABLE lets it move), or null with mem untouched.
void* LocalReAlloc(void* mem, std::size_t bytes, UINT flags);
// Null on success (as Win32).
void* LocalFree(void* mem);

}  // namespace pl
