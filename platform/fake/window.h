// Test set-up and inspection of the fake window world: windows in Z order (front first) with
// class, title, styles, screen rectangle, parent and owner, process, visibility and handler; one
// posted-message queue; timers; the foreground window.
//
// Effect log lines (window numbers are the handles' values in decimal):
//   RegisterClass <class>
//   CreateWindow <n> <class> "<title>" style=0x<hex> ex=0x<hex> <x>,<y>,<w>,<h> parent=<n>
//   DestroyWindow <n>
//   ShowWindow <n> <cmd>
//   SetWindowPos <n> after=<n> <x>,<y>,<cx>,<cy> flags=0x<hex>
//   MoveWindow <n> <x>,<y>,<w>,<h> repaint=<0|1>
//   SetParent <n> <n>
//   InvalidateRect <n>
//   SendMessage <n> <msg> <wParam> <lParam>    (also to the desktop window, which has no handler)
//   SendMessageTimeout <n> <msg> <wParam> <lParam> flags=0x<hex> <ms>
//   PostMessage <n> <msg> <wParam> <lParam>
//   PostQuitMessage <code>
//   GetMessage empty              (queue empty after the idle hook: GetMessageW returns 0)
//   SetTimer <n> <id> <ms> / KillTimer <n> <id>
//   SetForegroundWindow <n>
//   SetWindowText <n> "<text>"
// GetWindow(GetDesktopWindow(), GW_CHILD) is the front top-level window, as on the platform.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/window.h"

namespace fake {

// What a failed GetWindowTextW or GetClassNameW leaves in the caller's buffer. The device leaves
// the buffer as it was; the fake puts this there, so code that reads the buffer after a failed
// call is caught.
inline constexpr const char16_t* kStaleText = u"Worker MS_SOFTKEY stale";

struct FakeWindow {
  pl::HWND handle = nullptr;
  std::u16string className;
  std::u16string title;
  pl::DWORD style = 0;
  pl::DWORD exStyle = 0;
  pl::RECT rect{};  // screen coordinates
  pl::HWND parent = nullptr;
  pl::HWND owner = nullptr;
  pl::DWORD processId = 0;
  pl::DWORD threadId = 1;
  bool visible = false;
  bool needsPaint = false;
  pl::WNDPROC proc = nullptr;  // null for windows of other programs
  std::intptr_t userData = 0;
};

// A window of another program (no handler: messages sent to it return 0), placed at the front.
pl::HWND AddWindow(const std::u16string& className, const std::u16string& title, pl::RECT rect,
                   pl::DWORD processId = 2, pl::DWORD style = pl::WS_VISIBLE,
                   pl::HWND owner = nullptr);

// The window's record, or null when it does not exist.
FakeWindow* FindFakeWindow(pl::HWND hwnd);

// Top-level windows in Z order, front first.
std::vector<pl::HWND> TopLevelWindows();

// Dispatches posted messages until the queue is empty or holds only WM_QUIT; returns how many.
int RunPostedMessages();

// Posted messages not yet dispatched, in order.
std::vector<pl::MSG> PostedMessages();

// Called by GetMessageW whenever the queue is empty, before it gives up and returns 0.
void OnIdle(std::function<void()> hook);

// Sends WM_PAINT to a window after marking it for repaint (with erase).
void PaintWindow(pl::HWND hwnd);

// Sends WM_TIMER for a running timer; false when there is none.
bool FireTimer(pl::HWND hwnd, std::uintptr_t id);

// The device context BeginPaint hands out for a window (a fixed value per window).
pl::HDC PaintDc(pl::HWND hwnd);

}  // namespace fake
