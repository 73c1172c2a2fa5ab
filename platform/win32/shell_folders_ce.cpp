// Special folders on the device: the shell library's call, which has no W suffix there.
#include "platform/shell_folders.h"
#include "platform/win32/ce_api.h"

namespace pl {

// The seam's 260 characters are the shell's MAX_PATH, so the shell writes the path in place.
BOOL SHGetSpecialFolderPath(HWND owner, char16_t* path, int csidl, BOOL create) {
  if (!path) return 0;
  if (::SHGetSpecialFolderPath(w32::H<::HWND>(owner), w32::W(path), csidl, create)) return 1;
  path[0] = 0;
  return 0;
}

}  // namespace pl
