// Show requests: taps on the hot spot and tray-icon menu codes become a menu name, and the
// name opens a shell target, shows a menu or runs a command string.
#include "launcher/menuwindow/show_requests.h"

#include "common/programs.h"
#include "platform/shell_classes.h"
#include "common/strings.h"
#include "launcher/commands/command_table.h"
#include "launcher/launcher_messages.h"
#include "launcher/launcher_state.h"
#include "launcher/menu/popup_placement.h"
#include "launcher/menuwindow/popup_cycle.h"
#include "launcher/menuwindow/window_placement.h"
#include "launcher/settings/display_settings.h"
#include "platform/gesture.h"
#include "platform/screen.h"
#include "platform/sync.h"
#include "platform/window.h"

namespace {

// The menu a code names and the anchor it sets (null name: the code is not one of ours).
struct CodeMenu {
  const char16_t* name = nullptr;
  bool setsAnchor = false;
  pl::POINT anchor{0, 0};
  int trayEntry = 0;
};

CodeMenu MenuOfCode(pl::WPARAM code) {
  const DisplaySettings& s = displaySettings;
  switch (code) {
    case CODE_MAIN_MENU: return {mainMenuName};
    case CODE_STATUS_MENU: return {s.statusMenu};
    case CODE_HOLD_MENU: return {s.holdMenu};
    case CODE_STATUS_HOLD_MENU: return {s.statusHoldMenu};
    case CODE_CLOSE_HOLD_MENU: return {s.closeHoldMenu, true, {kAnchorFar, 0}};
    default: break;
  }
  const pl::WPARAM first = TRAY_ID_BASE;
  if (code >= first && code - first < static_cast<pl::WPARAM>(s.trayCount) &&
      code - first < static_cast<pl::WPARAM>(kTrayEntries)) {
    const int i = static_cast<int>(code - first);
    return {s.trayCommands[i], true, {kAnchorFar, kAnchorFar}, i + 1};
  }
  return {};
}

// With a replacement top bar running, the hidden window moves onto the top bar, once.
void MoveOntoTopBar() {
  if (displaySettings.showInTaskbar != 0 || hiddenWindowMoved) return;
  if (!pl::FindWindowW(u"WisBarAdv2_App", nullptr)) return;
  pl::SetParent(mainWindow, pl::FindWindowW(kTopBarClass, nullptr));
  pl::SetWindowPos(mainWindow, pl::HWND_TOPMOST, 0, 0, 1, 1, 0);
  pl::ShowWindow(mainWindow, pl::SW_SHOW);
  hiddenWindowMoved = true;
  windowColourInUse = displaySettings.bcColor;
}

// The target after "OPEN:" in text, started with the text after its first "/" as parameters.
void OpenShellTarget(const std::u16string& text) {
  const char16_t* open = FindNoCase(text.c_str(), u"OPEN:");
  if (!open) return;
  std::u16string target = std::u16string(open + 5).substr(0, kPathText - 1);
  std::u16string parameters;
  std::size_t slash = target.find(u'/');
  if (slash != std::u16string::npos) {
    parameters = target.substr(slash + 1);
    target.resize(slash);
    while (!target.empty() && target.back() == u' ') target.pop_back();
  }
  ShellStart(target.c_str(), parameters.c_str(), kLauncherShellMask);
}

}  // namespace

void OnHotSpotTap(MenuView& view, pl::POINT client) {
  pl::POINT screen = client;
  pl::ClientToScreen(mainWindow, &screen);
  popupAnchor = TapAnchor(screen, pl::GetSystemMetrics(pl::SM_CXSCREEN),
                          pl::GetSystemMetrics(pl::SM_CYSCREEN));
  pl::SHRGINFO gesture{20, mainWindow, client, pl::SHRG_RETURNCMD};
  pl::WPARAM code = CODE_MAIN_MENU;
  if (pl::SHRecognizeGesture(&gesture) == pl::GN_CONTEXTMENU) {
    if (!displaySettings.holdMenu[0]) {
      pl::SendMessageW(mainWindow, MSG_QUIT, 0, 0);
      return;
    }
    code = CODE_HOLD_MENU;
  }
  OnTrayNotify(view, code, pl::WM_LBUTTONDOWN);
}

void OnTrayNotify(MenuView& view, pl::WPARAM code, pl::LPARAM lParam) {
  if (lParam != pl::WM_LBUTTONDOWN) return;
  CodeMenu menu = MenuOfCode(code);
  if (!menu.name || view.openPopup) return;
  view.trayEntry = menu.trayEntry;
  view.folderDepth = 0;
  currentMenuName = menu.name;
  if (menu.setsAnchor) popupAnchor = menu.anchor;
  MoveOntoTopBar();
  menuBackStack.clear();
  folderBase.clear();
  lastMenuName = currentMenuName;
  pl::HANDLE thread = pl::GetCurrentThread();
  pl::SetThreadPriority(thread, pl::THREAD_PRIORITY_ABOVE_NORMAL);
  DispatchMenuName(view);
  pl::SetThreadPriority(thread, pl::THREAD_PRIORITY_NORMAL);
}

void DispatchMenuName(MenuView& view) {
  if (FindNoCase(currentMenuName.c_str(), u"OPEN:")) {
    OpenShellTarget(currentMenuName);
  } else if (currentMenuName.empty() || currentMenuName[0] != u'#' ||
             NamesSpecialMenu(currentMenuName)) {
    ShowMenu(view, currentMenuName);
  } else {
    RunCommandString(currentMenuName);
  }
}
