// Key events, the same call on a desktop and on the device; typed characters differ (the twins).
#include "platform/keyboard.h"

#include "platform/win32/twins.h"

namespace pl {

void keybd_event(BYTE virtualKey, BYTE scanCode, DWORD flags, std::uintptr_t extraInfo) {
  if (w32::TakeDeviceKey(virtualKey, flags)) return;
  ::keybd_event(virtualKey, scanCode, flags, static_cast<ULONG_PTR>(extraInfo));
}

}  // namespace pl
