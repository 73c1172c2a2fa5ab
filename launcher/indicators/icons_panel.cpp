// The task icons panel. Everything runs on the main thread; the watcher supervision only posts
// it the window events (kTaskbarEvent) that make it collect its icons again.
#include "launcher/indicators/icons_panel.h"

#include "platform/shell_classes.h"
#include "launcher/indicators/indicator_window.h"
#include "launcher/launcher_messages.h"
#include "launcher/launcher_state.h"
#include "launcher/settings/display_settings.h"
#include "launcher/tasks/task_commands.h"
#include "launcher/tasks/task_tests.h"
#include "platform/draw.h"
#include "platform/gesture.h"
#include "platform/keyboard.h"
#include "platform/shell_messages.h"
#include "platform/sync.h"
#include "platform/task_control.h"
#include "platform/window.h"

namespace {

constexpr char16_t kPanelClass[] = u"PelkMIcons";

}  // namespace

bool ShowsInIconsPanel(pl::HWND window, pl::HWND foreground) {
  if (!IsAppWindow(window) || pl::SameApplication(window, foreground) ||
      !pl::IsWindowVisible(window))
    return false;
  char16_t cls[32] = u"";
  pl::GetClassNameW(window, cls, 32);
  if (IsShellWindowClass(cls)) return false;
  if (IsClass(cls, u"Dialog") || IsClass(cls, u"MSPOutlook")) {
    char16_t title[2];
    if (pl::GetWindowTextW(window, title, 2) == 0) return false;
  }
  return true;
}

bool IconsPanel::Create() {
  RegisterIndicatorClass(kPanelClass, pl::ObjectWndProc<IconsPanel>, programInstance);
  layout_ = LayOutIconsPanel(displaySettings, CurrentScreen());
  const pl::RECT rect{layout_.x, layout_.y, layout_.x + layout_.maxWidth,
                      layout_.y + layout_.height};
  pl::HWND hwnd =
      CreateIndicatorWindow(kPanelClass, rect, displaySettings.iconsPanelBorder != 0, this);
  if (!hwnd) return false;
  pl::ShowWindow(hwnd, pl::SW_HIDE);
  relayTargets.iconsPanel = hwnd;
  pl::PostMessageW(hwnd, pl::kTaskbarEvent, 0, 0);
  return true;
}

pl::LRESULT IconsPanel::Handle(pl::HWND hwnd, pl::UINT msg, pl::WPARAM wParam,
                               pl::LPARAM lParam) {
  switch (msg) {
    case pl::WM_CREATE:
      window = hwnd;
      layout_ = LayOutIconsPanel(displaySettings, CurrentScreen());
      Refresh();
      return 0;
    case pl::kTaskbarEvent:
    case pl::WM_TIMER: Refresh(); return 0;
    case MSG_REPOSITION:
      layout_ = LayOutIconsPanel(displaySettings, CurrentScreen());
      LayOut();
      return 0;
    case pl::WM_PAINT: Paint(); return 0;
    case pl::WM_ERASEBKGND: {
      pl::RECT client;
      pl::GetClientRect(hwnd, &client);
      pl::FillSolidRect(reinterpret_cast<pl::HDC>(wParam), &client, displaySettings.ipColor);
      return 1;
    }
    case pl::WM_LBUTTONDOWN: Tap(PenPoint(lParam)); return 0;
    case pl::WM_CLOSE: pl::DestroyWindow(hwnd); return 0;
    case pl::WM_DESTROY:
      ReleaseIcons();
      if (relayTargets.iconsPanel == hwnd) relayTargets.iconsPanel = nullptr;
      window = nullptr;
      return 0;
    case pl::WM_ACTIVATE:
    case pl::WM_LBUTTONDBLCLK: return 0;
    default: break;
  }
  return pl::DefWindowProcW(hwnd, msg, wParam, lParam);
}

void IconsPanel::Refresh() {
  Collect();
  LayOut();
  pl::InvalidateRect(window, nullptr, 1);
  pl::UpdateWindow(window);
}

void IconsPanel::ReleaseIcons() {
  for (int i = 0; i < count; ++i) pl::DestroyIcon(icons[i]);
  count = 0;
}

// The top-level windows in Z order, one per application, at most kPanelSlots.
void IconsPanel::Collect() {
  ReleaseIcons();
  const pl::HWND foreground = pl::GetForegroundWindow();
  for (pl::HWND w = FirstTopLevelWindow(); w; w = NextTopLevelWindow(w)) {
    if (count == kPanelSlots) return;
    if (!ShowsInIconsPanel(w, foreground)) continue;
    bool listed = false;
    for (int i = 0; i < count && !listed; ++i) listed = pl::SameApplication(w, tasks[i]);
    if (listed) continue;
    pl::HICON icon = TaskIcon(w, true);
    if (!icon) continue;
    tasks[count] = w;
    icons[count++] = icon;
  }
}

void IconsPanel::LayOut() {
  pl::ShowWindow(window, pl::SW_HIDE);
  if (count == 0) return;
  pl::MoveWindow(window, layout_.x, layout_.y, IconsPanelWidth(layout_, count), layout_.height, 1);
  pl::ShowWindow(window, pl::SW_SHOW);
}

void IconsPanel::Paint() {
  pl::PAINTSTRUCT ps;
  pl::HDC dc = pl::BeginPaint(window, &ps);
  if (!dc) return;
  for (int i = 0; i < count; ++i)
    pl::DrawIconEx(dc, i * layout_.pitch, 0, icons[i], 0, 0, 0, nullptr, pl::DI_NORMAL);
  pl::EndPaint(window, &ps);
}

void IconsPanel::Tap(pl::POINT client) {
  const int slot = IconsPanelSlot(layout_, client.x, count);
  if (slot < 0 || !tasks[slot]) return;
  const pl::HWND task = tasks[slot];
  const pl::SHRGINFO gesture{20, window, client, pl::SHRG_RETURNCMD};
  if (pl::SHRecognizeGesture(&gesture) != pl::GN_CONTEXTMENU) {
    pl::SetForegroundWindow(task);
    pl::Sleep(70);
    if (pl::GetForegroundWindow() != task) pl::SetForegroundWindow(task);
    return;
  }
  CloseTask(task);
}

// Dialogs of the Today screen are answered; kept-open tasks and a minimising launcher leave
// the task be; anything else is asked to quit, then closed, then ended by force if allowed.
void IconsPanel::CloseTask(pl::HWND task) {
  if (ClosesWithOkCancel(task)) {
    pl::PostMessageW(task, pl::WM_COMMAND, 1, 0);
    pl::PostMessageW(task, pl::WM_COMMAND, 2, 0);
    return;
  }
  if (IsKeptOpen(task) || displaySettings.minimiseTasks) return;
  PressCloseKeys(task);
  pl::Sleep(500);
  if (!pl::IsWindow(task)) return;
  pl::PostMessageW(task, pl::WM_CLOSE, 0, 0);
  pl::Sleep(800);
  if (!pl::IsWindow(task) || !displaySettings.killTasks) return;
  pl::DWORD processId = 0;
  pl::GetWindowThreadProcessId(task, &processId);
  EndProcess(processId, true);
}
