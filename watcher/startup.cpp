// Start-up of pelksw: a start either controls the running watcher (switches), manages the
// start-up shortcut, reports the state, or becomes the watcher itself.
#include "watcher/startup.h"

#include "common/format.h"
#include "common/log_file.h"
#include "common/message_box.h"
#include "common/os_version.h"
#include "common/registry.h"
#include "platform/shell_classes.h"
#include "common/strings.h"
#include "common/watcher_variants.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "platform/shell_folders.h"
#include "platform/system.h"
#include "platform/taskbar_hook.h"
#include "platform/window.h"
#include "watcher/rules.h"

namespace watcher {

namespace {

constexpr int kStartupFolder = 7;  // CSIDL_STARTUP

// The start-up shortcut switches and the text each writes (none: the shortcut is deleted).
struct ShortcutSwitch {
  const char16_t* name;
  const char16_t* text;
};
constexpr ShortcutSwitch kShortcutSwitches[] = {
    {u"#autoon", u"1#:PELKSW #install #start"},
    {u"#autosleep", u"1#:PELKSW #install #stop"},
    {u"#autooff", nullptr},
};

// The running watcher; the taskbar hook reaches it through this.
Watcher* g_running = nullptr;


void LogPath(const char16_t* commandLine, char16_t* out) {
  if (watcher::GetBracketed(u"log", commandLine, out, 260, u'(', u')') && out[0]) return;
  RegReadString(pl::HKEY_CURRENT_USER, u"Software\\pelk\\watch", u"log", out, 260);
}

// "#autoon", "#autosleep" and "#autooff": the shortcut that starts the watcher with the device.
void WriteStartupShortcut(const char16_t* text) {
  char16_t path[260];
  if (!pl::SHGetSpecialFolderPath(nullptr, path, kStartupFolder, 1)) return;
  AppendTruncated(path, 260, u"\\apelksw.lnk");
  pl::DeleteFileW(path);
  if (text) watcher::AppendLog(path, u"%s", text);
}

// Lets shortcuts name this program as ":PELKSW".
void RegisterAlias() {
  char16_t module[260], commandLine[264];
  pl::GetModuleFileNameW(nullptr, module, 260);
  FormatText(commandLine, 264, u"\"%s\"", module);
  pl::APPALIASRECORD record{0, kWatcherClass, commandLine, 0, 31, 0};
  pl::RegisterApplicationAlias(u":PELKSW", 31, &record);
}

void ShowStatus(pl::HWND existing) {
  const char16_t* state = u"OFF";
  if (existing) {
    char16_t title[256] = u"";
    pl::GetWindowTextW(existing, title, 256);
    state = title[0] == u'w' ? u"ON" : u"SUSPEND";
  }
  ShowMessage(nullptr, u"Pelk Software Watch", pl::MB_TOPMOST, u"Watch ver.1.%d status %s", kVersion,
              state);
}

void PostIfRunning(pl::HWND existing, pl::UINT msg) {
  if (existing) pl::PostMessageW(existing, msg, 0, 0);
}

// Creates the hidden window that other programs talk to; null when it cannot be made.
pl::HWND CreateWatcherWindow(Watcher* watcher) {
  pl::WNDCLASSW wc{};
  wc.style = pl::CS_HREDRAW | pl::CS_VREDRAW;
  wc.lpfnWndProc = pl::ObjectWndProc<Watcher>;
  wc.hInstance = watcher->instance;
  wc.hbrBackground = reinterpret_cast<pl::HBRUSH>(std::intptr_t(pl::COLOR_WINDOW + 1));
  wc.lpszClassName = kWatcherClass;
  pl::RegisterClassW(&wc);
  pl::HWND w = pl::CreateWindowExW(0, kWatcherClass, u"", 0, pl::CW_USEDEFAULT, pl::CW_USEDEFAULT,
                                   pl::CW_USEDEFAULT, pl::CW_USEDEFAULT, nullptr, nullptr,
                                   watcher->instance, watcher);
  if (w) pl::ShowWindow(w, pl::SW_HIDE);
  return w;
}

}  // namespace

bool RunCommandLine(Watcher* watcher, const char16_t* commandLine, int* exitCode) {
  *exitCode = 0;
  watcher->existing = pl::FindWindowW(kWatcherClass, nullptr);
  RulesPath(commandLine, watcher->rulesPath);
  LogPath(commandLine, watcher->logPath);
  if (ContainsNoCase(commandLine, u"#stop")) {
    watcher->watching = 0;
    PostIfRunning(watcher->existing, kMsgStop);
  }
  if (ContainsNoCase(commandLine, u"#start")) {
    watcher->watching = 1;
    PostIfRunning(watcher->existing, kMsgStart);
  }
  if (ContainsNoCase(commandLine, u"#version")) {
    *exitCode = kVersion;
    return false;
  }
  if (ContainsNoCase(commandLine, u"#unload")) {
    PostIfRunning(watcher->existing, kMsgUnload);
    return false;
  }
  if (ContainsNoCase(commandLine, u"#reload")) {
    PostIfRunning(watcher->existing, kMsgReload);
    return false;
  }
  if (ContainsNoCase(commandLine, u"#install")) return !watcher->existing;
  for (const ShortcutSwitch& s : kShortcutSwitches) {
    if (!ContainsNoCase(commandLine, s.name)) continue;
    WriteStartupShortcut(s.text);
    return false;
  }
  RegisterAlias();
  if (ContainsNoCase(commandLine, u"#register") || ContainsNoCase(commandLine, u"#stop") || ContainsNoCase(commandLine, u"#start"))
    return false;
  ShowStatus(watcher->existing);
  return false;
}

pl::LRESULT PELK_WINAPI TaskbarHook(pl::HWND hwnd, pl::UINT msg, pl::WPARAM wParam,
                                    pl::LPARAM lParam) {
  Watcher* w = g_running;
  if (!w) return 0;
  if (msg == pl::kTaskbarEvent && w->window) pl::PostMessageW(w->window, kMsgEvent, wParam, lParam);
  return pl::CallWindowProcW(w->previousProc, hwnd, msg, wParam, lParam);
}

bool StartWatching(Watcher* watcher) {
  watcher->taskbar = pl::FindWindowW(kTopBarClass, nullptr);
  if (!watcher->taskbar || !pl::IsWindow(watcher->taskbar)) {
    watcher->Log(u"Cannot find shell\n");
    return false;
  }
  g_running = watcher;
  watcher->previousProc = pl::SetTaskbarWndProc(watcher->taskbar, TaskbarHook);
  if (!watcher->previousProc) {
    g_running = nullptr;
    watcher->Log(u"Error registering SetWindow\n");
    return false;
  }
  watcher->Log(u"Registered\n");
  LoadRules(&watcher->rules, watcher->rulesPath);
  watcher->window = CreateWatcherWindow(watcher);
  return true;
}

void StopWatching(Watcher* watcher) {
  watcher->ForgetTracked();
  watcher->rules.Clear();
  pl::SetTaskbarWndProc(watcher->taskbar, watcher->previousProc);
  g_running = nullptr;
  watcher->Log(u"DeRegistered\n");
  watcher->clients.Free();
}

int WatcherMain(pl::HMODULE instance, const char16_t* commandLine) {
  Watcher watcher;
  watcher.instance = instance;
  watcher.codes = ChooseEventCodes(GetOsMajorVersion());
  int exitCode = 0;
  if (!RunCommandLine(&watcher, commandLine, &exitCode)) return exitCode;
  if (!StartWatching(&watcher)) return 0;
  if (watcher.window) {
    pl::MSG msg;
    while (pl::GetMessageW(&msg, nullptr, 0, 0) > 0) {
      pl::TranslateMessage(&msg);
      pl::DispatchMessageW(&msg);
    }
  }
  StopWatching(&watcher);
  return 0;
}

}  // namespace watcher
