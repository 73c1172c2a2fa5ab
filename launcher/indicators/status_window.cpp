// The status window. Power notifications are asked for while the window is created; when the
// platform has none (a desktop), or the thread cannot start, a 60-second timer keeps the text
// current. The thread posts its refresh message rather than sending it, so a close that waits
// for the thread never waits on a thread that waits on the window.
#include "launcher/indicators/status_window.h"

#include "common/text.h"
#include "launcher/indicators/indicator_window.h"
#include "launcher/indicators/status_layout.h"
#include "launcher/launcher_messages.h"
#include "launcher/launcher_state.h"
#include "launcher/menu/popup_placement.h"
#include "launcher/settings/display_settings.h"
#include "launcher/tasks/task_commands.h"
#include "launcher/tasks/task_tests.h"
#include "platform/draw.h"
#include "platform/gdi.h"
#include "platform/gesture.h"
#include "platform/power_notify.h"
#include "platform/screen.h"
#include "platform/sync.h"
#include "platform/window.h"

namespace {

constexpr char16_t kStatusClass[] = u"PelkMBatt";
constexpr pl::DWORD kBroadcastBytes = 44;

pl::SIZE MeasureHundredPercent(pl::HFONT font) {
  pl::SIZE size{0, 0};
  pl::HDC dc = pl::GetDC(nullptr);
  if (!dc) return size;
  pl::HGDIOBJ old = font ? pl::SelectObject(dc, pl::Gdi(font)) : nullptr;
  pl::GetTextExtentExPointW(dc, u"100%", 4, 0, nullptr, nullptr, &size);
  if (old) pl::SelectObject(dc, old);
  pl::ReleaseDC(nullptr, dc);
  return size;
}

}  // namespace

bool StatusWindow::Create(pl::HWND mainWindow, pl::HFONT font) {
  mainWindow_ = mainWindow;
  font_ = font;
  RegisterIndicatorClass(kStatusClass, pl::ObjectWndProc<StatusWindow>, programInstance);
  Rebuild();
  pl::HWND hwnd = CreateIndicatorWindow(kStatusClass, Placement(),
                                        displaySettings.statusBorder != 0, this);
  if (!hwnd) return false;
  pl::ShowWindow(hwnd, pl::SW_SHOW);
  relayTargets.statusWindow = hwnd;
  return true;
}

pl::LRESULT StatusWindow::Handle(pl::HWND hwnd, pl::UINT msg, pl::WPARAM wParam,
                                 pl::LPARAM lParam) {
  switch (msg) {
    case pl::WM_CREATE: OnCreate(hwnd); return 0;
    case pl::WM_ACTIVATE:
      Rebuild();
      pl::UpdateWindow(window);
      if (pl::GetForegroundWindow() != pl::GetDesktopWindow()) ActivateTopAppWindow();
      return 1;
    case pl::WM_PAINT: Paint(); return 0;
    case pl::WM_CLOSE: pl::DestroyWindow(hwnd); return 1;
    case pl::WM_DESTROY:
      StopRefreshing();
      if (relayTargets.statusWindow == hwnd) relayTargets.statusWindow = nullptr;
      window = nullptr;
      return 0;
    case pl::WM_ERASEBKGND: {
      pl::RECT client;
      pl::GetClientRect(hwnd, &client);
      pl::FillSolidRect(reinterpret_cast<pl::HDC>(wParam), &client, displaySettings.battBgColor);
      return 1;
    }
    case pl::WM_COMMAND:
      if ((wParam & 0xFFFF) != 1 && (wParam & 0xFFFF) != 2) break;
      ActivateTopAppWindow();
      CloseCurrentTask();
      return 0;
    case pl::WM_TIMER:
    case MSG_POWER_CHANGED: Refresh(); return 1;
    case pl::WM_LBUTTONDOWN: Tap(PenPoint(lParam)); return 1;
    case pl::WM_LBUTTONDBLCLK: return 1;
    case MSG_REPOSITION: {
      pl::RECT r = Placement();
      pl::MoveWindow(hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, 1);
      return 0;
    }
    default: break;
  }
  return pl::DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Asks for power notifications into a queue of its own and starts the thread that waits on
// them; without them the fallback timer runs.
void StatusWindow::OnCreate(pl::HWND hwnd) {
  window = hwnd;
  stopEvent_ = pl::CreateEventW(nullptr, 0, 0, nullptr);
  if (stopEvent_) {
    const pl::MSGQUEUEOPTIONS options{20, 0, 0, kBroadcastBytes, 1};
    queue_ = pl::CreateMsgQueue(nullptr, &options);
    if (queue_) notifications_ = pl::RequestPowerNotifications(queue_, pl::PBT_POWERINFOCHANGE);
    if (notifications_)
      powerThread_ = pl::CreateThread(nullptr, 0, PowerThread, this, 0, nullptr);
    if (!powerThread_) {
      if (notifications_) pl::StopPowerNotifications(notifications_);
      if (queue_) pl::CloseMsgQueue(queue_);
      notifications_ = queue_ = nullptr;
    }
  }
  if (!powerThread_) pl::SetTimer(hwnd, kStatusFallbackTimer, kStatusFallbackMs, nullptr);
  if (displaySettings.statusInterval > 0)
    pl::SetTimer(hwnd, kStatusIntervalTimer, pl::UINT(displaySettings.statusInterval) * 1000,
                 nullptr);
}

// On WM_DESTROY rather than WM_CLOSE alone: the window also goes when its parent, the top bar,
// does, and the thread must not outlive the window or this object.
void StatusWindow::StopRefreshing() {
  if (displaySettings.statusInterval > 0) pl::KillTimer(window, kStatusIntervalTimer);
  pl::KillTimer(window, kStatusFallbackTimer);
  if (stopEvent_) {
    if (powerThread_) {
      pl::SetEvent(stopEvent_);
      pl::WaitForSingleObject(powerThread_, pl::INFINITE);
      pl::CloseHandle(powerThread_);
      powerThread_ = nullptr;
    }
    pl::CloseHandle(stopEvent_);
    stopEvent_ = nullptr;
  }
}

pl::DWORD PELK_WINAPI StatusWindow::PowerThread(void* param) {
  auto* self = static_cast<StatusWindow*>(param);
  const pl::HANDLE waitFor[2] = {self->queue_, self->stopEvent_};
  while (pl::WaitForMultipleObjects(2, waitFor, 0, pl::INFINITE) == pl::WAIT_OBJECT_0) {
    pl::BYTE broadcast[kBroadcastBytes];
    pl::DWORD bytes = 0, flags = 0;
    if (pl::ReadMsgQueue(self->queue_, broadcast, kBroadcastBytes, &bytes, 0, &flags))
      pl::PostMessageW(self->window, MSG_POWER_CHANGED, 0, 0);
  }
  pl::StopPowerNotifications(self->notifications_);
  pl::CloseMsgQueue(self->queue_);
  return 0;
}

void StatusWindow::Rebuild() {
  status = ExpandStatusTemplate(displaySettings.statusTemplate, kDeviceReadings);
}

void StatusWindow::Refresh() {
  Rebuild();
  pl::InvalidateRect(window, nullptr, 1);
  pl::UpdateWindow(window);
}

pl::RECT StatusWindow::Placement() const {
  pl::SIZE text{0, 0};
  if (displaySettings.statusStyle == 0) text = MeasureHundredPercent(font_);
  return PlaceStatusWindow(displaySettings, CurrentScreen(), text);
}

void StatusWindow::Paint() {
  pl::PAINTSTRUCT ps;
  pl::HDC dc = pl::BeginPaint(window, &ps);
  if (!dc) return;
  const DisplaySettings& s = displaySettings;
  pl::RECT client;
  pl::GetClientRect(window, &client);
  if (s.statusStyle == 0) {
    pl::SetBkMode(dc, pl::TRANSPARENT);
    pl::HGDIOBJ old = font_ ? pl::SelectObject(dc, pl::Gdi(font_)) : nullptr;
    pl::SetTextColor(dc, s.mfColor);
    pl::DrawTextW(dc, status.text, -1, &client, pl::DT_EXPANDTABS);
    if (old) pl::SelectObject(dc, old);
  } else {
    const bool vertical = s.statusStyle == 2;
    const int gap = ScaleToDpi(1, vertical ? dpiY : dpiX);
    const int* values = status.bars;
    for (const StatusBar& bar : CutStatusBars(client, values, status.barCount, vertical, gap)) {
      pl::FillSolidRect(dc, &bar.filled, s.battGreenColor);
      pl::FillSolidRect(dc, &bar.empty, LevelColour(s, bar.value));
    }
  }
  pl::EndPaint(window, &ps);
}

void StatusWindow::Tap(pl::POINT client) {
  pl::POINT screen = client;
  pl::ClientToScreen(window, &screen);
  popupAnchor = TapAnchor(screen, pl::GetSystemMetrics(pl::SM_CXSCREEN),
                          pl::GetSystemMetrics(pl::SM_CYSCREEN));
  const pl::SHRGINFO gesture{20, window, client, pl::SHRG_RETURNCMD};
  if (pl::SHRecognizeGesture(&gesture) == pl::GN_CONTEXTMENU && displaySettings.statusHoldMenu[0]) {
    pl::PostMessageW(mainWindow_, MSG_TRAY_NOTIFY, CODE_STATUS_HOLD_MENU, pl::WM_LBUTTONDOWN);
    return;
  }
  if (displaySettings.statusMenu[0])
    pl::PostMessageW(mainWindow_, MSG_TRAY_NOTIFY, CODE_STATUS_MENU, pl::WM_LBUTTONDOWN);
}
