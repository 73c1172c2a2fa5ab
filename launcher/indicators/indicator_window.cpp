// Creation of the indicator windows on or beside the top bar.
#include "launcher/indicators/indicator_window.h"

#include "platform/shell_classes.h"
#include "launcher/launcher_messages.h"
#include "launcher/launcher_state.h"
#include "platform/screen.h"
#include "platform/window.h"

ScreenMetrics CurrentScreen() {
  return {pl::GetSystemMetrics(pl::SM_CXSCREEN), pl::GetSystemMetrics(pl::SM_CYSCREEN), dpiX,
          dpiY};
}

pl::HWND CreateIndicatorWindow(const char16_t* windowClass, const pl::RECT& rect, bool border,
                               void* object) {
  const int w = rect.right - rect.left, h = rect.bottom - rect.top;
  const pl::DWORD borderStyle = border ? pl::WS_BORDER : 0;
  pl::HWND bar = pl::FindWindowW(kTopBarClass, nullptr);
  pl::RECT barRect{};
  if (bar && pl::GetWindowRect(bar, &barRect) && rect.left >= barRect.left &&
      rect.left <= barRect.right && rect.top >= barRect.top && rect.top <= barRect.bottom) {
    pl::HWND hwnd = pl::CreateWindowExW(pl::WS_EX_TOPMOST, windowClass, u"",
                                        pl::WS_CHILD | pl::WS_VISIBLE | borderStyle, rect.left,
                                        rect.top, w, h, bar, nullptr, programInstance, object);
    if (hwnd)
      pl::SetWindowPos(hwnd, pl::HWND_TOPMOST, 0, 0, 0, 0,
                       pl::SWP_NOSIZE | pl::SWP_NOMOVE | pl::SWP_SHOWWINDOW);
    return hwnd;
  }
  return pl::CreateWindowExW(pl::WS_EX_TOPMOST | pl::WS_EX_NOANIMATION, windowClass, u"",
                             pl::WS_VISIBLE | borderStyle, rect.left, rect.top, w, h, nullptr,
                             nullptr, programInstance, object);
}

bool RegisterIndicatorClass(const char16_t* windowClass, pl::WNDPROC proc, pl::HMODULE instance) {
  pl::WNDCLASSW wc{};
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.lpszClassName = windowClass;
  return pl::RegisterClassW(&wc) != 0;
}
