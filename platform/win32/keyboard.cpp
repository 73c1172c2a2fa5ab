// Key events: the same Win32 call on a desktop and on the device; typed characters differ (the
// twins).
#include "platform/keyboard.h"

#include "platform/win32/win32.h"

namespace pl {

void keybd_event(BYTE vk, BYTE scan, DWORD flags, std::uintptr_t extraInfo) {
  ::keybd_event(vk, scan, flags, static_cast<ULONG_PTR>(extraInfo));
}

}  // namespace pl
