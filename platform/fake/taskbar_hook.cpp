// Fake taskbar hook. Effect log lines:
//   "SetTaskbarWndProc <taskbar hex> hook"      a hook was installed
//   "SetTaskbarWndProc <taskbar hex> restored"  the taskbar's own procedure is back
//   "SetTaskbarWndProc <taskbar hex> refused"
//   "TaskbarProc <msg> <wParam hex> <lParam hex>"  the taskbar's own procedure ran
#include "platform/fake/taskbar_hook.h"

#include <cstdint>
#include <cstdio>

#include "platform/fake/world.h"
#include "platform/taskbar_hook.h"

namespace {

pl::LRESULT PELK_WINAPI TaskbarOwnProc(pl::HWND, pl::UINT msg, pl::WPARAM wParam,
                                       pl::LPARAM lParam) {
  char line[96];
  std::snprintf(line, sizeof line, "TaskbarProc %u %llx %llx", unsigned(msg),
                (unsigned long long)wParam, (unsigned long long)lParam);
  fake::Log(line);
  return 0;
}

struct HookState {
  pl::HWND taskbar = nullptr;
  pl::WNDPROC proc = TaskbarOwnProc;
  bool refuse = false;
};

HookState& S() { return fake::State<HookState>(); }

void LogSet(pl::HWND taskbar, const char* what) {
  char line[80];
  std::snprintf(line, sizeof line, "SetTaskbarWndProc %llx %s",
                (unsigned long long)reinterpret_cast<std::uintptr_t>(taskbar), what);
  fake::Log(line);
}

}  // namespace

namespace fake {

void RefuseTaskbarHook(bool refuse) { S().refuse = refuse; }
bool TaskbarHooked() { return S().proc != TaskbarOwnProc; }

pl::LRESULT SendTaskbar(pl::UINT msg, pl::WPARAM wParam, pl::LPARAM lParam) {
  return S().proc(S().taskbar, msg, wParam, lParam);
}

pl::LRESULT TaskbarEvent(pl::UINT code, pl::HWND window) {
  return SendTaskbar(pl::kTaskbarEvent, code, reinterpret_cast<pl::LPARAM>(window));
}

}  // namespace fake

namespace pl {

WNDPROC SetTaskbarWndProc(HWND taskbar, WNDPROC proc) {
  HookState& s = S();
  if (s.refuse || !proc) {
    LogSet(taskbar, "refused");
    return nullptr;
  }
  WNDPROC previous = s.proc;
  s.taskbar = taskbar;
  s.proc = proc;
  LogSet(taskbar, proc == TaskbarOwnProc ? "restored" : "hook");
  return previous;
}

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

}  // namespace pl
