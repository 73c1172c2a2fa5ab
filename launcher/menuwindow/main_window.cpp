// The main window: creation, the hot spot's painting, ending and restarting the program, and
// laying it out again. Show requests, taps and popups hang on the same handler.
#include "launcher/menuwindow/main_window.h"

#include "common/text.h"
#include "launcher/commands/command_table.h"
#include "launcher/launcher_state.h"
#include "launcher/menu_requests.h"
#include "launcher/menuwindow/entry_drawing.h"
#include "launcher/menuwindow/popup_cycle.h"
#include "launcher/menuwindow/show_requests.h"
#include "launcher/menuwindow/window_placement.h"
#include "launcher/settings/display_settings.h"
#include "launcher/tasks/task_commands.h"
#include "launcher/tasks/task_tests.h"
#include "launcher/watcherlink/watcher_supervision.h"
#include "platform/draw.h"
#include "platform/modules.h"
#include "platform/notify_icon.h"
#include "platform/screen.h"
#include "platform/sync.h"
#include "platform/system.h"
#include "platform/window.h"


MenuWindow* menuWindow = nullptr;

namespace {
constexpr pl::DWORD kQuitDelayMs = 400;  // lets the shell take the tray icons away first
}  // namespace

bool MenuWindow::RegisterWindowClass(pl::HMODULE instance) {
  pl::WNDCLASSW wc{};
  wc.style = pl::CS_HREDRAW | pl::CS_VREDRAW;
  wc.lpfnWndProc = pl::ObjectWndProc<MenuWindow>;
  wc.hInstance = instance;
  wc.hbrBackground = reinterpret_cast<pl::HBRUSH>(std::intptr_t(pl::COLOR_WINDOW + 1));
  wc.lpszClassName = kMainWindowClass;
  return pl::RegisterClassW(&wc) != 0;
}

pl::LRESULT MenuWindow::Handle(pl::HWND hwnd, pl::UINT msg, pl::WPARAM wParam,
                               pl::LPARAM lParam) {
  switch (msg) {
    case pl::WM_CREATE: OnCreate(hwnd); return 0;
    case pl::WM_DESTROY: OnDestroy(); return 0;
    case pl::WM_ACTIVATE: OnActivate(wParam); return 1;
    case pl::WM_PAINT: Paint(); return 0;
    case pl::WM_CLOSE: return 1;  // only MSG_QUIT ends the program
    case pl::WM_ERASEBKGND:
      if (!windowPicture.bitmap) break;
      DrawWindowPicture(reinterpret_cast<pl::HDC>(wParam));
      return 1;
    case pl::WM_DRAWITEM: DrawEntry(view, reinterpret_cast<pl::DRAWITEMSTRUCT*>(lParam)); return 1;
    case pl::WM_MEASUREITEM:
      MeasureEntry(view, reinterpret_cast<pl::MEASUREITEMSTRUCT*>(lParam));
      return 1;
    case pl::WM_HELP: RunCommandString(u"#HELP"); return 0;
    case pl::WM_COMMAND:
      if (!OnOkOrCancel(int(wParam & 0xFFFF))) break;
      return 0;
    case pl::WM_LBUTTONDBLCLK: CloseCurrentTask(); return 0;
    case pl::WM_LBUTTONDOWN:
      OnHotSpotTap(view, {short(lParam & 0xFFFF), short((lParam >> 16) & 0xFFFF)});
      return 0;
    case MSG_TRAY_NOTIFY: OnTrayNotify(view, wParam, lParam); return 0;
    case MSG_SHOW_MENU: ShowRequestedMenu(); return 0;
    case MSG_RESTART: Restart(); return 0;
    case MSG_QUIT: Quit(); return 0;
    case MSG_USAGE_RESET: RelayUsageReset(); return 0;
    case MSG_REPOSITION: Reposition(); return 0;
    default: break;
  }
  return pl::DefWindowProcW(hwnd, msg, wParam, lParam);
}

void MenuWindow::OnCreate(pl::HWND hwnd) {
  mainWindow = hwnd;
  windowPicture.Release();
  CreateTrayAndPictures();
  if (displaySettings.displayMode == 1) ShowDisplayMenu();
  pl::UpdateWindow(hwnd);
  if (displaySettings.displayOnly == 1 || displaySettings.displayMode == 1) return;
  CreateIndicatorsAndSupervision();
}

void MenuWindow::OnDestroy() {
  if (destroyed) return;
  destroyed = true;
  ReleaseOwnedResources();
  windowPicture.Release();
  for (pl::HMODULE* module : {&imageModule, &languageModule}) {
    if (*module && *module != programInstance) pl::FreeLibrary(*module);
    *module = nullptr;
  }
  pl::PostQuitMessage(0);
}

// The launcher's own window never keeps the activation: it passes it to the topmost program.
// Only its open popup keeps it, since a popup whose owner is not in front takes no keys and
// is not closed by a tap beside it. Losing the activation needs nothing: answering it would
// bring the old top program back over the one the user just switched to.
void MenuWindow::OnActivate(pl::WPARAM state) {
  if ((state & 0xFFFF) == pl::WA_INACTIVE || view.openPopup) return;
  if (pl::GetForegroundWindow() != pl::GetDesktopWindow()) ActivateTopAppWindow();
}

// The shell's OK and Cancel buttons close the program in front.
bool MenuWindow::OnOkOrCancel(int id) {
  if (id != pl::IDOK && id != pl::IDCANCEL) return false;
  ActivateTopAppWindow();
  CloseCurrentTask();
  return true;
}

void MenuWindow::Paint() {
  pl::PAINTSTRUCT ps;
  pl::HDC dc = pl::BeginPaint(mainWindow, &ps);
  if (dc && !windowPicture.bitmap) {
    pl::RECT client;
    pl::GetClientRect(mainWindow, &client);
    pl::FillSolidRect(dc, &client, windowColourInUse);
  }
  pl::EndPaint(mainWindow, &ps);
}

// "#TILE" (windowTile 0) tiles the picture; otherwise, and when tiling fails, it is stretched.
bool MenuWindow::DrawWindowPicture(pl::HDC dc) {
  int w = ScaleToDpi(displaySettings.windowW, dpiX);
  int h = ScaleToDpi(displaySettings.windowH, dpiX);
  PictureMode mode = displaySettings.windowTile == 0 ? PictureMode::kTile : PictureMode::kStretch;
  if (windowPicture.Draw(dc, 0, 0, w, h, pl::SRCCOPY, mode)) return true;
  return mode == PictureMode::kTile &&
         windowPicture.Draw(dc, 0, 0, w, h, pl::SRCCOPY, PictureMode::kStretch);
}

// A quit that arrives while a menu is open runs inside the menu's own loop: ending there would
// release what the open menu still draws with and leave that loop running. The menu is closed
// first and the quit (a restart keeps its mark) comes again once the menu has gone.
void MenuWindow::Quit() {
  if (view.openPopup) {
    pl::SendMessageW(mainWindow, pl::WM_CANCELMODE, 0, 0);
    pl::PostMessageW(mainWindow, MSG_QUIT, 0, 0);
    return;
  }
  if (!displaySettings.tasksMode) {
    int count = displaySettings.trayCount < kTrayEntries ? displaySettings.trayCount : kTrayEntries;
    for (int i = count - 1; i >= 0; --i) NotifyTrayIcon(pl::NIM_DELETE, i);
  }
  pl::Sleep(kQuitDelayMs);
  pl::SendMessageW(mainWindow, pl::WM_DESTROY, 0, 0);
}

void MenuWindow::ShowRequestedMenu() {
  std::u16string name;
  if (TakeRequestedMenu(&name)) ShowMenu(view, name);
}

void MenuWindow::Restart() {
  restartOnExit = true;
  pl::SendMessageW(mainWindow, MSG_QUIT, 0, 0);
}

void MenuWindow::Reposition() {
  MainWindowPlacement p =
      PlaceMainWindow(displaySettings, pl::GetSystemMetrics(pl::SM_CXSCREEN),
                      pl::GetSystemMetrics(pl::SM_CYSCREEN), dpiX, dpiY);
  windowPosX = p.posX;
  windowPosY = p.posY;
  pl::MoveWindow(mainWindow, p.rect.left, p.rect.top, p.rect.right - p.rect.left,
                 p.rect.bottom - p.rect.top, 1);
}

// Stock icon library, tray icons and their notification icons, menu background, window
// picture (into windowPicture) and the two fonts.
void MenuWindow::CreateTrayAndPictures() { CreateMenuView(view, windowPicture); }

// The popup cycle posts MSG_QUIT when the display-mode menu closes.
void MenuWindow::ShowDisplayMenu() { ShowMenu(view, currentMenuName); }

// The close button, the status window and the task icons panel come first, then the link to
// the watcher.
void MenuWindow::CreateIndicatorsAndSupervision() {
  if (displaySettings.closeButtonOn == 1) closeButton.Create(mainWindow);
  if (displaySettings.statusOn == 1) statusWindow.Create(mainWindow, view.statusFont);
  if (displaySettings.iconsPanelOn == 1) iconsPanel.Create();
  StartWatcherSupervision(programInstance);
}

// Posts the reset (0, 0) on to the usage-list window when it exists.
void MenuWindow::RelayUsageReset() {
  if (usageListWindow) pl::PostMessageW(usageListWindow, MSG_USAGE_RESET, 0, 0);
}

// The supervision window is closed first, then the indicator windows; then the tray icons,
// pictures, libraries and fonts of the menu view.
void MenuWindow::ReleaseOwnedResources() {
  StopWatcherSupervision();
  for (pl::HWND indicator : {closeButton.window, statusWindow.window, iconsPanel.window})
    if (indicator) pl::SendMessageW(indicator, pl::WM_CLOSE, 0, 0);
  DestroyMenuView(view);
}
