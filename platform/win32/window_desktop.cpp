// Creating windows on a desktop. A window asked for as a child of another process's window (the
// hot spot and the indicators on the stand-in top bar) is made a top-level, never-activating
// popup owned by that window at the same screen place instead: Wine delivers input to a
// cross-process child but never paints it. A top-level window without a caption style is a
// popup, as on the device; the device-only extended styles are dropped. The stand-in shell's
// Today window is the desktop window, and the platform's own windows are no part of any walk.
#include "platform/shell_classes.h"
#include "platform/window.h"
#include "platform/win32/common_controls.h"
#include "platform/win32/platform_windows.h"
#include "platform/win32/twins.h"

namespace {

const wchar_t kStandIn[] = L"pelk.standin";

constexpr UINT kHelpTimeoutMs = 2000;
constexpr DWORD kDeviceOnlyExStyles =
    pl::WS_EX_NOANIMATION | pl::WS_EX_INK | pl::WS_EX_NODRAG | pl::WS_EX_CAPTIONOKBTN;
constexpr DWORD kStandInExStyles = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;

bool OtherProcessWindow(HWND hwnd) {
  DWORD pid = 0;
  return hwnd && GetWindowThreadProcessId(hwnd, &pid) && pid != GetCurrentProcessId();
}

}  // namespace

HWND w32::DesktopWindow() {
  ::HWND today = ::FindWindowW(W(kTodayClass), W(kTodayTitle));
  return today ? today : ::GetDesktopWindow();
}

bool w32::IsPlatformWindow(HWND hwnd) {
  wchar_t name[64];
  return hwnd && ::GetClassNameW(hwnd, name, 64) > 0 &&
         IsPlatformWindowClass(reinterpret_cast<const char16_t*>(name));
}

// Wine refuses to post WM_HELP, and carries a sent one to another process only with the help
// record a desktop's WM_HELP points to: the window gets one that names it.
BOOL w32::PostWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_HELP) return ::PostMessageW(hwnd, msg, wParam, lParam);
  HELPINFO help{};
  help.cbSize = sizeof help;
  help.iContextType = HELPINFO_WINDOW;
  help.hItemHandle = hwnd;
  DWORD_PTR answer = 0;
  return ::SendMessageTimeoutW(hwnd, msg, wParam, reinterpret_cast<LPARAM>(&help),
                               SMTO_ABORTIFHUNG, kHelpTimeoutMs, &answer) != 0;
}

bool w32::IsStandInChild(HWND hwnd) { return GetPropW(hwnd, kStandIn) != nullptr; }

// Hiding the active window would hand the activation to the window below it, usually the
// stand-in's Today window; Wine gives that window the focus and, with no window manager,
// raises it over every other, the topmost popup a display run shows next included. On the
// device topmost popups stay above the desktop, so the hidden window keeps the activation.
BOOL w32::HideWindow(HWND hwnd) {
  if (hwnd != ::GetActiveWindow()) return ::ShowWindow(hwnd, SW_HIDE);
  return ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                        SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
}

namespace pl {

HWND CreateWindowExW(DWORD exStyle, const char16_t* className, const char16_t* windowName,
                     DWORD style, int x, int y, int width, int height, HWND parent, HMENU menu,
                     HMODULE instance, void* lpParam) {
  HINSTANCE inst = w32::InstanceOf(instance);
  ::HWND realParent = w32::H<::HWND>(parent);
  exStyle &= ~kDeviceOnlyExStyles;
  const bool standIn = (style & WS_CHILD) && OtherProcessWindow(realParent);
  bool show = false;
  // The desktop gives an overlapped window a caption; the device gives none unasked. WS_BORDER
  // is one of WS_CAPTION's two bits, so only both together ask for a caption.
  if (!(style & (WS_CHILD | WS_POPUP)) && (style & WS_CAPTION) != WS_CAPTION) style |= WS_POPUP;
  if (standIn) {
    ::POINT origin{x, y};
    ::ClientToScreen(realParent, &origin);
    x = origin.x;
    y = origin.y;
    show = (style & WS_VISIBLE) != 0;
    style = (style & ~(WS_CHILD | WS_VISIBLE)) | WS_POPUP;
    exStyle |= kStandInExStyles;
  }
  w32::InitCommonControlsFor(className, inst);
  ::HWND h = ::CreateWindowExW(exStyle, w32::W(className), w32::W(windowName), style, x, y, width,
                               height, realParent, w32::H<::HMENU>(menu), inst, lpParam);
  if (h && standIn) {
    SetPropW(h, kStandIn, reinterpret_cast<HANDLE>(1));
    if (show) ::ShowWindow(h, SW_SHOWNOACTIVATE);
  }
  return w32::H<HWND>(h);
}

BOOL DestroyWindow(HWND hwnd) {
  ::HWND h = w32::H<::HWND>(hwnd);
  RemovePropW(h, kStandIn);
  return ::DestroyWindow(h);
}

// Moving a window onto another process's window gets the same stand-in as creating it there.
HWND SetParent(HWND child, HWND newParent) {
  ::HWND h = w32::H<::HWND>(child);
  ::HWND p = w32::H<::HWND>(newParent);
  if (!OtherProcessWindow(p)) return w32::H<HWND>(::SetParent(h, p));
  ::HWND old = ::GetParent(h);
  LONG_PTR style = GetWindowLongPtrW(h, GWL_STYLE);
  SetWindowLongPtrW(h, GWL_STYLE, (style & ~WS_CHILD) | WS_POPUP);
  SetWindowLongPtrW(h, GWL_EXSTYLE, GetWindowLongPtrW(h, GWL_EXSTYLE) | kStandInExStyles);
  SetWindowLongPtrW(h, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(p));
  SetPropW(h, kStandIn, reinterpret_cast<HANDLE>(1));
  return w32::H<HWND>(old);
}

}  // namespace pl
