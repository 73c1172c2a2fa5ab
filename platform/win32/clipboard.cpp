// The clipboard: the same Win32 calls on a desktop and on the device, but for the block that
// SetClipboardData takes (the twins).
#include "platform/clipboard.h"

#include "platform/win32/win32.h"

namespace pl {

BOOL OpenClipboard(HWND owner) { return ::OpenClipboard(w32::H<::HWND>(owner)); }
BOOL EmptyClipboard() { return ::EmptyClipboard(); }
BOOL CloseClipboard() { return ::CloseClipboard(); }

}  // namespace pl
