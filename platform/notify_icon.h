// Notification (tray) icons: Shell_NotifyIcon.
#pragma once
#include "platform/types.h"

namespace pl {

constexpr DWORD NIM_ADD = 0;
constexpr DWORD NIM_MODIFY = 1;
constexpr DWORD NIM_DELETE = 2;
constexpr UINT NIF_MESSAGE = 0x1;
constexpr UINT NIF_ICON = 0x2;

// The device's 152-byte record, by field.
struct NOTIFYICONDATAW {
  DWORD cbSize;
  HWND hWnd;
  UINT uID;
  UINT uFlags;
  UINT uCallbackMessage;
  HICON hIcon;
  char16_t szTip[64];
};

BOOL Shell_NotifyIconW(DWORD message, const NOTIFYICONDATAW* data);

}  // namespace pl
