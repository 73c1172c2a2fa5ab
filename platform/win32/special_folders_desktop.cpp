// Special folders on a desktop: the shell's own (the user's Start Menu and its Programs).
#include "platform/special_folders.h"

#include <shlobj.h>

#include "platform/win32/win32.h"

// <shlobj.h> maps the name onto its W variant; the seam's operation keeps the plain name.
#undef SHGetSpecialFolderPath

namespace pl {

BOOL SHGetSpecialFolderPath(HWND owner, char16_t* path, int csidl, BOOL create) {
  if (!path) return 0;
  path[0] = 0;
  wchar_t buffer[MAX_PATH] = L"";
  if (!::SHGetSpecialFolderPathW(w32::H<::HWND>(owner), buffer, csidl, create)) return 0;
  buffer[MAX_PATH - 1] = 0;
  int i = 0;
  for (; buffer[i] && i < 259; ++i) path[i] = char16_t(buffer[i]);
  path[i] = 0;
  return 1;
}

}  // namespace pl
