// The running watcher: its process-wide state, the hidden window through which other programs
// talk to it, and the handling of the taskbar's window events.
#pragma once
#include <cstdint>

#include "common/clpa.h"
#include "common/string_list.h"
#include "common/watcher_protocol.h"
#include "platform/types.h"
#include "platform/window.h"
#include "watcher/version.h"

namespace watcher {

// The minor version number: "#version" exits with it.
constexpr int kVersion = PELKSW_VERSION_MINOR;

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
