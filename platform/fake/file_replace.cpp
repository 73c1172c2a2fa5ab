// Fake file replacement: the old file goes and the new one takes its name at once (the fake
// world has one thread, so nothing can look in between). Effect log line:
//   MoveFileEx <from> <to> flags=<n>
#include "platform/file_replace.h"

#include "platform/fake/world.h"
#include "platform/files.h"
#include "platform/sync.h"

namespace pl {

BOOL MoveFileExW(const char16_t* from, const char16_t* to, DWORD flags) {
  if (!from || !to || GetFileAttributesW(from) == INVALID_FILE_ATTRIBUTES) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  const bool exists = GetFileAttributesW(to) != INVALID_FILE_ATTRIBUTES;
  if (exists && !(flags & MOVEFILE_REPLACE_EXISTING)) {
    SetLastError(ERROR_FILE_EXISTS);
    return 0;
  }
  if (exists && !DeleteFileW(to)) return 0;
  if (!MoveFileW(from, to)) return 0;
  fake::Log("MoveFileEx " + fake::Utf8(from) + " " + fake::Utf8(to) +
            " flags=" + std::to_string(flags));
  return 1;
}

}  // namespace pl
