// Replacing a file: MoveFileEx, which replaces the target in one step.
#include "platform/file_replace.h"

#include "platform/win32/win32.h"

namespace pl {

BOOL MoveFileExW(const char16_t* from, const char16_t* to, DWORD flags) {
  return ::MoveFileExW(w32::W(from), w32::W(to), flags);
}

}  // namespace pl
