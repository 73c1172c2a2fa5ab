// Notification icons on the real platform: the device's record mapped onto the desktop's.
#include "platform/notify_icon.h"
#include "platform/win32/win32.h"

#include <shellapi.h>

namespace pl {

BOOL Shell_NotifyIconW(DWORD message, const NOTIFYICONDATAW* data) {
  if (!data) return FALSE;
  ::NOTIFYICONDATA d{};
  d.cbSize = sizeof d;
  d.hWnd = w32::H<::HWND>(data->hWnd);
  d.uID = data->uID;
  d.uFlags = data->uFlags;
  d.uCallbackMessage = data->uCallbackMessage;
  d.hIcon = w32::H<::HICON>(data->hIcon);
  // The device's tip holds 64 characters with its terminator (a desktop's more): at most 63
  // characters, and the record's zeros end them.
  constexpr int kTipChars = sizeof data->szTip / sizeof *data->szTip - 1;
  static_assert(sizeof d.szTip / sizeof *d.szTip > kTipChars, "room for the terminator");
  for (int i = 0; i < kTipChars && data->szTip[i]; ++i)
    d.szTip[i] = static_cast<wchar_t>(data->szTip[i]);
  if (data->szTip[0]) d.uFlags |= NIF_TIP;
  return ::Shell_NotifyIcon(message, &d);
}

}  // namespace pl
