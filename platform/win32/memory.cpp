// The local heap: the Win32 calls as they are.
#include "platform/memory.h"

#include "platform/win32/win32.h"

namespace pl {

void* LocalAlloc(UINT flags, std::size_t bytes) { return ::LocalAlloc(flags, bytes); }

void* LocalReAlloc(void* mem, std::size_t bytes, UINT flags) {
  return ::LocalReAlloc(mem, bytes, flags);
}

void* LocalFree(void* mem) { return ::LocalFree(mem); }

}  // namespace pl
