// The close button. Its decisions (face, hit test, action) are in close_faces; this file
// turns messages into them.
#include "launcher/indicators/close_button.h"

#include <string>

#include "common/files.h"
#include "platform/shell_classes.h"
#include "common/text.h"
#include "launcher/indicators/close_faces.h"
#include "launcher/indicators/indicator_window.h"
#include "launcher/launcher_messages.h"
#include "launcher/launcher_state.h"
#include "launcher/settings/display_settings.h"
#include "launcher/tasks/task_commands.h"
#include "launcher/tasks/task_tests.h"
#include "platform/capture.h"
#include "platform/draw.h"
#include "platform/gdi.h"
#include "platform/gesture.h"
#include "platform/pixels.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace {

constexpr char16_t kCloseClass[] = u"PelkMClose";
constexpr pl::COLORREF kWhite = 0xFFFFFF, kWhite16Bit = 0xF8FCF8;

bool HasOkButton(pl::DWORD exStyle) { return (exStyle & pl::WS_EX_CAPTIONOKBTN) != 0; }

// A skin named in the settings: as named when that file exists, else in the program folder.
pl::HBITMAP LoadSkinFile(const char16_t* name) {
  if (!*name) return nullptr;
  if (GetPathKind(name) == PATH_FILE) return pl::SHLoadDIBitmap(name);
  return pl::SHLoadDIBitmap(ProgramFolderFile(name).c_str());
}

}  // namespace

bool CloseButton::Create(pl::HWND mainWindow) {
  mainWindow_ = mainWindow;
  taskbar_ = pl::FindWindowW(kTopBarClass, u"");
  if (!taskbar_) return false;
  RegisterIndicatorClass(kCloseClass, pl::ObjectWndProc<CloseButton>, programInstance);
  pl::HWND hwnd = pl::CreateWindowExW(pl::WS_EX_TOPMOST | pl::WS_EX_TRANSPARENT, kCloseClass, u"",
                                      pl::WS_CHILD | pl::WS_VISIBLE | pl::WS_CLIPSIBLINGS, 0, 0,
                                      0, 0, taskbar_, nullptr, programInstance, this);
  if (!hwnd) return false;
  pl::RECT bar{};
  pl::GetWindowRect(taskbar_, &bar);
  pl::MoveWindow(hwnd, bar.right - bar.left - Width(), 0, Width(), Height(), 1);
  pl::SetWindowPos(hwnd, pl::HWND_TOPMOST, 0, 0, 0, 0,
                   pl::SWP_NOMOVE | pl::SWP_NOSIZE | pl::SWP_SHOWWINDOW);
  pl::ShowWindow(hwnd, pl::SW_SHOW);
  visible = true;
  relayTargets.closeButton = hwnd;
  return true;
}

int CloseButton::Width() const { return ScaleToDpi(kCloseButtonSize, dpiX); }
int CloseButton::Height() const { return ScaleToDpi(kCloseButtonSize, dpiY); }

pl::LRESULT CloseButton::Handle(pl::HWND hwnd, pl::UINT msg, pl::WPARAM wParam,
                                pl::LPARAM lParam) {
  switch (msg) {
    case pl::WM_CREATE: OnCreate(hwnd); return 0;
    case pl::WM_PAINT: Paint(); return 0;
    case pl::WM_ERASEBKGND: EraseBackground(reinterpret_cast<pl::HDC>(wParam)); return 1;
    case pl::WM_TIMER: Follow(); return 1;
    case pl::WM_LBUTTONDOWN: Press(PenPoint(lParam)); return 1;
    case pl::WM_MOUSEMOVE: Move(PenPoint(lParam)); return 1;
    case pl::WM_LBUTTONUP: Release(PenPoint(lParam)); return 1;
    case pl::WM_LBUTTONDBLCLK: return 1;
    case pl::WM_CLOSE:
      pl::KillTimer(hwnd, kCloseButtonTimer);
      pl::DestroyWindow(hwnd);
      return 1;
    case pl::WM_DESTROY:
      image_.Release();
      if (relayTargets.closeButton == hwnd) relayTargets.closeButton = nullptr;
      window = nullptr;
      return 0;
    case MSG_REPOSITION:
      pl::MoveWindow(hwnd, pl::GetSystemMetrics(pl::SM_CXSCREEN) - Width(), 0, Width(), Height(),
                     1);
      return 0;
    default: break;
  }
  return pl::DefWindowProcW(hwnd, msg, wParam, lParam);
}

void CloseButton::OnCreate(pl::HWND hwnd) {
  window = hwnd;
  background_ = displaySettings.bcColor;
  desktop_ = pl::GetDesktopWindow();
  LoadImage();
  pl::SetTimer(hwnd, kCloseButtonTimer, kCloseButtonTickMs, nullptr);
}

// The skin file of the settings, or bitmap 1500 of the image library when there is none or it
// does not load.
void CloseButton::LoadImage() {
  pl::HBITMAP bitmap = LoadSkinFile(displaySettings.closeSkin);
  if (!bitmap) bitmap = pl::LoadBitmapW(imageModule, kCloseSkinResource);
  pl::BITMAP size{};
  if (!bitmap || !pl::GetObjectW(pl::Gdi(bitmap), sizeof size, &size)) {
    if (bitmap) pl::DeleteObject(pl::Gdi(bitmap));
    return;
  }
  imageWidth_ = size.bmWidth;
  imageHeight_ = size.bmHeight;
  image_.Attach(bitmap);
}

// With "#TRANSPARENTBGCOLOR" the colour of the bar's right end is taken up, unless it cannot be
// read or is white (which the bar shows while it repaints). It is read just left of the button:
// under the button the bar shows the button itself, or nothing where the button stands in as a
// window of its own.
void CloseButton::EraseBackground(pl::HDC dc) {
  if (displaySettings.closeTransparent) {
    if (pl::HDC bar = pl::GetDC(taskbar_)) {
      pl::RECT box{};
      const int kind = pl::GetClipBox(bar, &box);
      if (kind != pl::ERROR_REGION && kind != pl::NULLREGION) {
        const pl::COLORREF c = pl::GetPixel(bar, box.right - Width() - 1, box.top + 1);
        if (c != pl::CLR_INVALID && c != kWhite && c != kWhite16Bit) background_ = c;
      }
      pl::ReleaseDC(taskbar_, bar);
    }
  }
  pl::RECT client;
  pl::GetClientRect(window, &client);
  pl::FillSolidRect(dc, &client, background_);
}

void CloseButton::Paint() {
  pl::PAINTSTRUCT ps;
  pl::HDC dc = pl::BeginPaint(window, &ps);
  if (!dc) return;
  if (image_.bitmap) {
    const CloseFace face = ChooseCloseFace(HasOkButton(lastForegroundStyle), pressed);
    const FacePlacement p = PlaceCloseFace(imageWidth_, imageHeight_, Width(), Height(), face);
    pl::TransparentImage(dc, p.x, p.y, p.width, p.height, image_.bitmap, p.srcX, p.srcY, p.width,
                         p.height, kCloseSkinKey);
  }
  pl::EndPaint(window, &ps);
}

void CloseButton::Repaint() {
  pl::InvalidateRect(window, nullptr, 1);
  pl::UpdateWindow(window);
}

void CloseButton::Follow() {
  const pl::HWND f = pl::GetForegroundWindow();
  const pl::DWORD s = pl::DWORD(pl::GetWindowLongW(f, pl::GWL_EXSTYLE));
  const bool changed = f != lastForeground || s != lastForegroundStyle;
  if (changed) pl::InvalidateRect(window, nullptr, 1);
  lastForeground = f;
  lastForegroundStyle = s;
  if (!displaySettings.showCloseOk) {
    const bool onDesktop = f == desktop_;
    if (onDesktop == visible) {
      pl::ShowWindow(window, onDesktop ? pl::SW_HIDE : pl::SW_SHOW);
      visible = !onDesktop;
    }
  }
  if (displaySettings.okModeOs && visible)
    pl::ShowWindow(window, HasOkButton(s) ? pl::SW_HIDE : pl::SW_SHOW);
  if (changed) pl::UpdateWindow(window);
}

void CloseButton::Press(pl::POINT p) {
  pl::SetCapture(window);
  pressed = tracking = true;
  Repaint();
  if (!displaySettings.closeHoldMenu[0]) return;
  const pl::SHRGINFO gesture{20, window, p, pl::SHRG_RETURNCMD | pl::SHRG_NOANIMATION};
  if (pl::SHRecognizeGesture(&gesture) != pl::GN_CONTEXTMENU) return;
  pl::PostMessageW(mainWindow_, MSG_TRAY_NOTIFY, CODE_CLOSE_HOLD_MENU, pl::WM_LBUTTONDOWN);
  pressed = tracking = false;
  Repaint();
}

void CloseButton::Move(pl::POINT p) {
  if (!tracking) return;
  const bool inside = OnCloseButton(p.x, p.y, Width(), Height());
  if (inside == pressed) return;
  pressed = inside;
  Repaint();
}

void CloseButton::Release(pl::POINT p) {
  pl::ReleaseCapture();
  const pl::HWND target = FindTopAppWindow();
  lastForeground = target;
  lastForegroundStyle = pl::DWORD(pl::GetWindowLongW(target, pl::GWL_EXSTYLE));
  const bool act = pressed && OnCloseButton(p.x, p.y, Width(), Height());
  const ReleaseTarget t{HasOkButton(lastForegroundStyle), target && ClosesWithOkCancel(target),
                        target && IsKeptOpen(target)};
  switch (ChooseReleaseAction(act, t, displaySettings.minimiseTasks != 0)) {
    case ReleaseAction::kNone: break;
    case ReleaseAction::kOk: pl::PostMessageW(target, pl::WM_COMMAND, 1, 0); break;
    case ReleaseAction::kOkThenCancel:
      pl::PostMessageW(target, pl::WM_COMMAND, 1, 0);
      pl::PostMessageW(target, pl::WM_COMMAND, 2, 0);
      break;
    case ReleaseAction::kNextTask: {
      MenuItem none;
      SwitchToNextTask(none);
      break;
    }
    case ReleaseAction::kClose: CloseCurrentTask(); break;
  }
  pressed = tracking = false;
  Repaint();
}
