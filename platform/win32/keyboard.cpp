// Key events, the same call on a desktop and on the device.
#include "platform/keyboard.h"

#include "platform/win32/win32.h"

namespace pl {

void keybd_event(BYTE virtualKey, BYTE scanCode, DWORD flags, std::uintptr_t extraInfo) {
  ::keybd_event(virtualKey, scanCode, flags, static_cast<ULONG_PTR>(extraInfo));
}

}  // namespace pl
