// Tap-and-hold on the device: the shell's own gesture recogniser follows the pen.
#include "platform/gesture.h"
#include "platform/win32/ce_api.h"

namespace pl {

DWORD SHRecognizeGesture(const SHRGINFO* info) {
  if (!info) return 0;
  ::SHRGINFO real{sizeof real, w32::H<::HWND>(info->hwndClient),
                  ::POINT{info->ptDown.x, info->ptDown.y}, info->dwFlags};
  return ::SHRecognizeGesture(&real);
}

}  // namespace pl
