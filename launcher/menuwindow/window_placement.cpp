// The main window's rectangle and its creation on or off the top bar.
#include "launcher/menuwindow/window_placement.h"

#include "platform/shell_classes.h"
#include "common/text.h"
#include "launcher/launcher_messages.h"
#include "launcher/launcher_state.h"
#include "platform/screen.h"
#include "platform/window.h"

MainWindowState mainWindowState;

// windowPosY keeps the unscaled setting unless measured from the bottom, and a y measured from
// the top is scaled with the horizontal dpi: other programs read these values as they are.
MainWindowPlacement PlaceMainWindow(const DisplaySettings& s, int screenWidth, int screenHeight,
                                    int dpiX, int dpiY) {
  MainWindowPlacement p{};
  int y, x;
  if (s.windowFromBottom == 1) {
    p.posY = y = screenHeight - ScaleToDpi(s.windowY, dpiY);
  } else {
    p.posY = s.windowY;
    y = ScaleToDpi(s.windowY, dpiX);
  }
  if (s.windowFromRight == 1) {
    p.posX = x = screenWidth - ScaleToDpi(s.windowX, dpiX);
  } else {
    p.posX = s.windowX;
    x = ScaleToDpi(s.windowX, dpiX);
  }
  p.rect = pl::RECT{x, y, x + ScaleToDpi(s.windowW, dpiX), y + ScaleToDpi(s.windowH, dpiY)};
  return p;
}

namespace {

bool Inside(const pl::RECT& r, int x, int y) {
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

}  // namespace

pl::HWND CreateMainWindow(void* object) {
  const DisplaySettings& s = displaySettings;
  MainWindowPlacement p = PlaceMainWindow(s, pl::GetSystemMetrics(pl::SM_CXSCREEN),
                                          pl::GetSystemMetrics(pl::SM_CYSCREEN), dpiX, dpiY);
  windowPosX = p.posX;
  windowPosY = p.posY;
  const pl::RECT& r = p.rect;
  int w = r.right - r.left, h = r.bottom - r.top;
  pl::DWORD border = s.windowBorder == 1 ? pl::WS_BORDER : 0;
  mainWindowOnTopBar = false;
  windowColourInUse = s.wnColor;

  if (s.showInTaskbar != 1) {
    windowColourInUse = s.bcColor;
    pl::HWND hwnd = pl::CreateWindowExW(0, kMainWindowClass, u"", pl::WS_VISIBLE, r.left, r.top, w,
                                        h, nullptr, nullptr, programInstance, object);
    if (hwnd) pl::ShowWindow(hwnd, pl::SW_HIDE);
    return hwnd;
  }

  topBarWindow = pl::FindWindowW(kTopBarClass, nullptr);
  pl::RECT bar{};
  pl::HWND hwnd;
  if (topBarWindow && pl::GetWindowRect(topBarWindow, &bar) && Inside(bar, r.left, r.top)) {
    hwnd = pl::CreateWindowExW(pl::WS_EX_TOPMOST, kMainWindowClass, u"",
                               pl::WS_CHILD | pl::WS_VISIBLE | border, r.left, r.top, w, h,
                               topBarWindow, nullptr, programInstance, object);
    if (hwnd) {
      pl::SetWindowPos(hwnd, pl::HWND_TOPMOST, 0, 0, 0, 0,
                       pl::SWP_NOMOVE | pl::SWP_NOSIZE | pl::SWP_SHOWWINDOW);
      mainWindowOnTopBar = true;
    }
  } else {
    hwnd = pl::CreateWindowExW(pl::WS_EX_TOPMOST | pl::WS_EX_NOANIMATION, kMainWindowClass, u"",
                               pl::WS_VISIBLE | border, r.left, r.top, w, h, nullptr, nullptr,
                               programInstance, object);
  }
  if (hwnd) pl::ShowWindow(hwnd, pl::SW_SHOW);
  return hwnd;
}
