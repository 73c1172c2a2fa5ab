// Special folders on a desktop: the shell's own (the user's Start Menu and its Programs).
#include "platform/shell_folders.h"

#include <shlobj.h>

#include "platform/win32/win32.h"

// <shlobj.h> maps the name onto its W variant; the seam's operation keeps the plain name.
#undef SHGetSpecialFolderPath

namespace pl {

// The seam's 260 characters are the shell's MAX_PATH, so the shell writes the path in place.
BOOL SHGetSpecialFolderPath(HWND owner, char16_t* path, int csidl, BOOL create) {
  if (!path) return 0;
  if (::SHGetSpecialFolderPathW(w32::H<::HWND>(owner), w32::W(path), csidl, create)) return 1;
  path[0] = 0;
  return 0;
}

}  // namespace pl
