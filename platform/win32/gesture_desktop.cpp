// Tap-and-hold on a desktop: the pen (left button) held down for the hold time without
// moving is the context-menu gesture; releasing or moving it first is a plain tap.
#include "platform/gesture.h"
#include "platform/win32/win32.h"

namespace pl {

namespace {
constexpr DWORD kHoldMs = 500;
constexpr int kSlack = 4;  // pixels the pen may drift and still hold
}  // namespace

DWORD SHRecognizeGesture(const SHRGINFO* info) {
  if (!info || !info->hwndClient) return 0;
  ::HWND window = w32::H<::HWND>(info->hwndClient);
  ::POINT down{info->ptDown.x, info->ptDown.y};
  ::ClientToScreen(window, &down);
  ::SetCapture(window);
  const DWORD start = ::GetTickCount();
  DWORD answer = GN_CONTEXTMENU;
  while (::GetTickCount() - start < kHoldMs) {
    ::MSG msg;
    if (::PeekMessageW(&msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE)) {
      if (msg.message == WM_LBUTTONUP) {
        answer = 0;
        break;
      }
      ::PeekMessageW(&msg, nullptr, msg.message, msg.message, PM_REMOVE);
    }
    if (!(::GetAsyncKeyState(VK_LBUTTON) & 0x8000)) {
      answer = 0;
      break;
    }
    ::POINT now;
    ::GetCursorPos(&now);
    if (now.x - down.x > kSlack || down.x - now.x > kSlack || now.y - down.y > kSlack ||
        down.y - now.y > kSlack) {
      answer = 0;
      break;
    }
    ::Sleep(10);
  }
  ::ReleaseCapture();
  return answer;
}

}  // namespace pl
