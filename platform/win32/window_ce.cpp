// Creating windows on the device: a child of the top bar is a real child there, and the
// device's own extended styles (WS_EX_NOANIMATION and the like) are passed as they are.
#include "platform/window.h"
#include "platform/win32/ce_api.h"
#include "platform/win32/common_controls.h"
#include "platform/win32/twins.h"

bool w32::IsStandInChild(HWND) { return false; }
BOOL w32::HideWindow(HWND hwnd) { return ::ShowWindow(hwnd, SW_HIDE); }
HWND w32::DesktopWindow() { return ::GetDesktopWindow(); }
bool w32::IsPlatformWindow(HWND) { return false; }
BOOL w32::PostWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ::PostMessageW(hwnd, msg, wParam, lParam);
}

namespace pl {

HWND CreateWindowExW(DWORD exStyle, const char16_t* className, const char16_t* windowName,
                     DWORD style, int x, int y, int width, int height, HWND parent, HMENU menu,
                     HMODULE instance, void* lpParam) {
  HINSTANCE inst = w32::InstanceOf(instance);
  w32::InitCommonControlsFor(className, inst);
  return w32::H<HWND>(::CreateWindowExW(exStyle, w32::W(className), w32::W(windowName), style, x,
                                        y, width, height, w32::H<::HWND>(parent),
                                        w32::H<::HMENU>(menu), inst, lpParam));
}

BOOL DestroyWindow(HWND hwnd) { return ::DestroyWindow(w32::H<::HWND>(hwnd)); }

HWND SetParent(HWND child, HWND newParent) {
  return w32::H<HWND>(::SetParent(w32::H<::HWND>(child), w32::H<::HWND>(newParent)));
}

}  // namespace pl
