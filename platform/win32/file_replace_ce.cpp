// Replacing a file on the device, which has no MoveFileEx: DeleteAndRenameFile puts the new file
// in place of an existing one in one step; a missing target is a plain move.
#include "platform/file_replace.h"

#include "platform/win32/ce_api.h"

namespace pl {

BOOL MoveFileExW(const char16_t* from, const char16_t* to, DWORD flags) {
  if (::GetFileAttributesW(w32::W(to)) == INVALID_FILE_ATTRIBUTES)
    return ::MoveFileW(w32::W(from), w32::W(to));
  if (!(flags & MOVEFILE_REPLACE_EXISTING)) {
    ::SetLastError(ERROR_ALREADY_EXISTS);
    return FALSE;
  }
  return ::DeleteAndRenameFile(w32::W(to), w32::W(from));
}

}  // namespace pl
