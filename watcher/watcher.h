// The running watcher: its process-wide state, the hidden window through which other programs
// talk to it, and the handling of the taskbar's window events.
#pragma once
#include <cstdint>

#include "common/clpa.h"
#include "common/string_list.h"
#include "platform/types.h"
#include "platform/window.h"

namespace watcher {

// Messages of the watcher window and those it sends.
constexpr pl::UINT kMsgTwin = 1224;          // to the twin window: the watcher starts or stops
constexpr pl::UINT kMsgStop = 1225;          // suspend rule handling
constexpr pl::UINT kMsgStart = 1226;         // resume rule handling
constexpr pl::UINT kMsgAddClient = 1227;     // wParam: a window that wants every event
constexpr pl::UINT kMsgRemoveClient = 1228;  // wParam: that window again
constexpr pl::UINT kMsgEvent = 1524;         // wParam event code, lParam the window
constexpr pl::UINT kMsgUnload = 1525;        // end the watcher
constexpr pl::UINT kMsgReload = 1526;        // read the rules again
constexpr pl::UINT kTaskbarEvent = 1024;     // what the taskbar receives for a window event

// The minor version number: "#version" exits with it.
constexpr int kVersion = 9;

inline constexpr char16_t kWatcherClass[] = u"PELKSWATCH_CLASS";

// The shell's event codes, which depend on the system's major version.
struct EventCodes {
  pl::UINT created, destroyed, activated, titleChanged;
};
EventCodes ChooseEventCodes(int osMajorVersion);

struct Watcher {
  pl::HMODULE instance = nullptr;
  EventCodes codes{1, 2, 4, 6};
  int watching = 1;  // 1: rules are applied, 0: suspended
  char16_t rulesPath[260] = {};
  char16_t logPath[260] = {};  // empty: no log
  pl::HWND existing = nullptr;  // a watcher window found at start-up
  pl::HWND taskbar = nullptr;
  pl::WNDPROC previousProc = nullptr;
  pl::HWND window = nullptr;
  StringList rules;
  CLPA tracked;  // WatchedWindow addresses in creation order; the list owns the records
  CLPA clients;  // windows that receive every event

  // The watcher window's handler.
  pl::LRESULT Handle(pl::HWND hwnd, pl::UINT msg, pl::WPARAM wParam, pl::LPARAM lParam);

  void OnEvent(pl::UINT code, pl::HWND w);
  void DoCreate(pl::HWND w);
  void DoDestroy(pl::HWND w);
  void DoCommand(const char16_t* command, const char16_t* parameters);
  // Appends one formatted line to the log when there is a log path.
  void Log(const char16_t* format, ...);
  // Posts 1224 to the window stored as "twin", if any.
  void NotifyTwin();
  // Frees every tracked record; no commands run.
  void ForgetTracked();
  // Position (from 1) of w in the tracked list, or 0.
  std::uint32_t TrackedPosition(pl::HWND w) const;
};

}  // namespace watcher
