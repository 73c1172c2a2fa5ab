// Start-up in its fixed order, the message loop, and shutdown with the optional restart.
// Steps that belong to parts of the launcher not in this build yet are named call sites.
#include "launcher/startup/pelkmenu_main.h"

#include <new>
#include <string>

#include "common/files.h"
#include "common/format.h"
#include "common/os_version.h"
#include "common/programs.h"
#include "common/registry.h"
#include "platform/shell_classes.h"
#include "common/strings.h"
#include "common/text.h"
#include "launcher/commands/command_table.h"
#include "launcher/commands/screen_capture.h"
#include "launcher/launcher_state.h"
#include "launcher/menu/control_panel.h"
#include "launcher/menu/icon_cache.h"
#include "launcher/menu/menu_item.h"
#include "launcher/menuwindow/main_window.h"
#include "launcher/menuwindow/menu_focus.h"
#include "launcher/menuwindow/window_placement.h"
#include "launcher/settings/display_settings.h"
#include "launcher/settings/settings_file.h"
#include "launcher/startup/area_links.h"
#include "launcher/startup/command_line.h"
#include "launcher/startup/instance.h"
#include "launcher/startup/shortcuts.h"
#include "launcher/usage/usage_window.h"
#include "launcher/watcherlink/watcher_deploy.h"
#include "launcher/tasks/task_tests.h"
#include "platform/modules.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "platform/sync.h"
#include "platform/system.h"
#include "platform/window.h"

StartupState startupState;

namespace {

const char16_t kVersionKey[] = u"SOFTWARE\\PELK\\PelkMenu";
const char16_t kScreenKey[] = u"\\Software\\pelk\\pelkmenu";  // written with its backslash
constexpr pl::DWORD kAliasMask = 31;
constexpr int kTopBarFallbackBottom = 28;

struct VersionValue {
  const char16_t* name;
  pl::DWORD value;
};
const VersionValue kVersionValues[] = {{u"V1", 1}, {u"V2", 2}, {u"V3", 170}};

void RegisterAlias(const char16_t* alias, const char16_t* windowClass,
                   const char16_t* commandLine) {
  pl::APPALIASRECORD record{0, windowClass, commandLine, 0, kAliasMask, 0};
  pl::RegisterApplicationAlias(alias, kAliasMask, &record);
}

// ":PELKMENU" names this program; ":PELKMCFG" the configuration editor beside it.
void RegisterAliases() {
  char16_t quoted[kPathText + 2];
  FormatText(quoted, kPathText + 2, u"\"%s\"", programPath);
  RegisterAlias(u":PELKMENU", kMainWindowClass, quoted);
  ReplaceFirst(quoted, kPathText + 2, u"pelkmenu.exe", u"pelkmcfg.exe");
  RegisterAlias(u":PELKMCFG", u"PelkMenuCFG", quoted);
}

void WriteVersionValues() {
  for (const VersionValue& v : kVersionValues)
    RegWriteDword(pl::HKEY_CURRENT_USER, kVersionKey, v.name, v.value);
}

// A registry that refuses the key's leading backslash (the desktop's) gets it without one, so
// that the values reach the readers all the same.
void WriteScreenValue(const char16_t* name, int value) {
  if (RegWriteDword(pl::HKEY_CURRENT_USER, kScreenKey, name, pl::DWORD(value)) != 0)
    RegWriteDword(pl::HKEY_CURRENT_USER, kScreenKey + 1, name, pl::DWORD(value));
}

void WriteScreenValues() {
  pl::RECT bar{};
  pl::HWND topBar = pl::FindWindowW(kTopBarClass, nullptr);
  int barBottom = topBar && pl::GetWindowRect(topBar, &bar) ? bar.bottom : kTopBarFallbackBottom;
  WriteScreenValue(u"sbsize", barBottom);
  WriteScreenValue(u"sws", pl::GetSystemMetrics(pl::SM_CXSCREEN));
  WriteScreenValue(u"shs", pl::GetSystemMetrics(pl::SM_CYSCREEN));
}

void ApplyDisplaySwitch() {
  DisplaySettings& s = displaySettings;
  s.displayMode = 1;
  s.trayMode = 0;
  s.showInTaskbar = 0;
  s.closeButtonOn = 0;
  s.displayOnly = 1;
  s.startDelay = 0;
}

bool TasksRun() { return displaySettings.tasksMode || displaySettings.closeTasksMode; }

void ResetMenuState() {
  currentMenuName = mainMenuName;
  lastMenuName = mainMenuName;
  folderBase.clear();
  if (const char16_t* menu = TasksRunMenu()) currentMenuName = menu;
}

// "#register": the watcher file written again and the watcher registered.
void RegisterWatcher() { DeployWatcher(1); }

// The file loaded as a data file when it exists, else the program itself.
pl::HMODULE DataModuleOrProgram(const char16_t* path) {
  pl::HMODULE module = nullptr;
  if (GetPathKind(path) == PATH_FILE)
    module = pl::LoadLibraryExW(path, nullptr, pl::LOAD_LIBRARY_AS_DATAFILE);
  return module ? module : programInstance;
}

// "<program path>.<languageId as 4 hex digits>.mui", for example "pelkmenu.exe.0419.mui".
void ChooseLanguageModule() {
  languageModule = programInstance;
  if (displaySettings.languageId == 0) return;
  char16_t path[kPathText];
  FormatText(path, kPathText, u"%s.%04x.mui", programPath, unsigned(displaySettings.languageId));
  languageModule = DataModuleOrProgram(path);
}

// "<program folder>\<bitmapsName>.<dpiX>.dll", for example "glyphset.192.dll".
void ChooseImageModule() {
  char16_t folder[kPathText];
  GetModuleDir(folder, kPathText);
  char16_t path[kPathText];
  FormatText(path, kPathText, u"%s\\%s.%d.dll", folder, displaySettings.bitmapsName, dpiX);
  imageModule = DataModuleOrProgram(path);
}

// The menus opened directly, in this order, are where the icon cache starts.
void StartIconCache() {
  const DisplaySettings& s = displaySettings;
  for (const std::u16string& root :
       {currentMenuName, std::u16string(s.statusMenu), std::u16string(s.holdMenu),
        std::u16string(s.statusHoldMenu)})
    AddCacheRoot(root);
  for (int i = 0; i < s.trayCount && i < kTrayEntries; ++i)
    if (s.trayCommands[i][0]) AddCacheRoot(s.trayCommands[i]);
  StartIconCacheBuilder();
}

// Hands the desktop window, the icon sizes and ibColor to the control-panel applet list.
void PrepareAppletList() {
  PrepareControlPanelApplets(pl::GetDesktopWindow(), smallIconSize, largeIconSize,
                             displaySettings.ibColor);
}

// Sends WM_CLOSE to the usage-list window and clears the icon cache and the applet list.
void EndUsageListAndCaches() {
  ClearIconCache();
  ClearControlPanelApplets();
  EndUsageList();
}

void RunMessageLoop() {
  pl::MSG msg;
  while (pl::BOOL got = pl::GetMessageW(&msg, nullptr, 0, 0)) {
    if (got == -1) continue;
    pl::TranslateMessage(&msg);
    pl::DispatchMessageW(&msg);
  }
}

void StartAgain(const char16_t* commandLine) {
  ShellStart(u":PELKMENU", RestartParameters(commandLine).c_str(), kLauncherShellMask);
}

int Shutdown(const char16_t* commandLine) {
  startupLaunch = false;
  if (mainWindow && pl::IsWindow(mainWindow)) pl::DestroyWindow(mainWindow);
  delete menuWindow;
  menuWindow = nullptr;
  mainWindow = nullptr;
  ClearMenuItems();
  menuBackStack.clear();
  EndUsageListAndCaches();
  if (instanceEvent) pl::CloseHandle(instanceEvent);
  instanceEvent = nullptr;
  if (restartOnExit) StartAgain(commandLine);
  return kExitNormal;
}

}  // namespace

int PelkMenuMain(pl::HMODULE instance, const char16_t* commandLine) {
  if (!commandLine) commandLine = u"";
  LinkAreas();

  previousForeground = pl::GetForegroundWindow();
  CopyTruncated(mainMenuName, kSettingsText, u"pelkmenu.pkm");
  CopyTruncated(settingsFileName, kSettingsText, u"pelkmenu.pkc");
  dpiX = pl::GetScreenDeviceCaps(pl::LOGPIXELSX);
  dpiY = pl::GetScreenDeviceCaps(pl::LOGPIXELSY);
  programInstance = instance;
  restartOnExit = false;
  ignoreTasks.Clear();
  keepOpenTasks.Clear();
  pl::INITCOMMONCONTROLSEX controls{
      sizeof(pl::INITCOMMONCONTROLSEX),
      pl::ICC_LISTVIEW_CLASSES | pl::ICC_BAR_CLASSES | pl::ICC_TAB_CLASSES};
  pl::InitCommonControlsEx(&controls);

  pl::GetModuleFileNameW(nullptr, programPath, kPathText);
  RegisterAliases();
  WriteVersionValues();
  WriteShortcutFiles();
  if (ContainsNoCase(commandLine, u"#register")) {
    RegisterWatcher();
    return kExitNormal;
  }

  startupLaunch = ContainsNoCase(commandLine, u"#STARTUP");
  bool restart = ContainsNoCase(commandLine, u"#RESTART");
  ResetSettings();
  smallIconSize = ScaleToDpi(16, dpiX);
  largeIconSize = ScaleToDpi(32, dpiX);

  std::u16string stored = ReadStoredCommandLine();
  bool both = ApplyFileSwitches(stored.c_str());
  both = ApplyFileSwitches(commandLine) || both;
  LoadSettings(settingsFileName);
  if (ContainsNoCase(commandLine, u"#DISPLAY")) ApplyDisplaySwitch();
  LoadTaskLists();
  ChooseLanguageModule();

  commandLineCommand = true;
  const int ran = RunCommandString(commandLine);
  commandLineCommand = false;
  if (ran) return kExitCommandRan;
  if (!both) {
    ApplyMenuSwitch(stored.c_str());
    ApplyMenuSwitch(commandLine);
  }
  if (displaySettings.displayOnly != 1 && !CheckInstance(commandLine, restart, &instanceEvent))
    return kExitNormal;

  windowCreatedCode = GetOsMajorVersion() == 5 ? 6 : 1;
  ChooseImageModule();
  menuWindow = new (std::nothrow) MenuWindow;
  if (!menuWindow || !MenuWindow::RegisterWindowClass(instance)) {
    delete menuWindow;
    menuWindow = nullptr;
    return Shutdown(commandLine);
  }
  ResetMenuState();
  if (displaySettings.displayOnly != 1 && !TasksRun() && displaySettings.makeIconList == 1)
    StartIconCache();
  if (displaySettings.displayOnly != 1) StartUsageList();
  if (startupLaunch && displaySettings.startDelay > 0 && displaySettings.displayOnly != 1 &&
      !TasksRun())
    pl::Sleep(pl::DWORD(displaySettings.startDelay));
  WriteScreenValues();

  // A window that cannot be made leaves nothing to run: straight to shutdown.
  if (!CreateMainWindow(menuWindow)) return Shutdown(commandLine);
  // A display-only run has shown its menu by now: its usage thread starts after it (NeedUsageList).
  if (displaySettings.displayOnly == 1) StartUsageList();
  pl::ShowWindow(mainWindow, displaySettings.showInTaskbar == 1 ? pl::SW_SHOW : pl::SW_HIDE);
  // Handed over in full before the loop runs the icons panel's first fill, which leaves out the
  // program in front.
  if (displaySettings.displayMode != 1 && previousForeground) HandActivationTo(previousForeground);
  PrepareAppletList();
  RunMessageLoop();
  return Shutdown(commandLine);
}
