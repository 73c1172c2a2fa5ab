// MultiByteToWideChar on the real platform.
#include "platform/code_page.h"
#include "platform/win32/win32.h"

namespace pl {

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* multiByte, int byteCount,
                        char16_t* wide, int wideMax) {
  return ::MultiByteToWideChar(codePage, flags, multiByte, byteCount, w32::W(wide), wideMax);
}

}  // namespace pl
