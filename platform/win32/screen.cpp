// The screen's size and dpi from the desktop's own calls.
#include "platform/screen.h"
#include "platform/win32/win32.h"

namespace pl {

int GetSystemMetrics(int index) { return ::GetSystemMetrics(index); }

int GetScreenDeviceCaps(int index) {
  ::HDC dc = ::GetDC(nullptr);
  int value = dc ? ::GetDeviceCaps(dc, index) : 0;
  if (dc) ::ReleaseDC(nullptr, dc);
  return value;
}

}  // namespace pl
