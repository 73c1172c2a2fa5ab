// The taskbar hook on a desktop. Subclassing another process's window is refused here, so the
// hook is fed by an event source in this process instead: WinEvents report creation and
// activation at once, and a 50 ms poll of the top-level windows supplies destroyed and retitled
// windows (which Wine never reports) and anything the events missed. The hook receives exactly
// what the device's taskbar would send it: message 1024 with the event code and the window.
#include <string>
#include <unordered_map>

#include "platform/taskbar_hook.h"
#include "platform/win32/win32.h"

namespace {

enum Event { kCreated, kDestroyed, kActivated, kTitleChanged };

struct EventSource {
  pl::HWND taskbar = nullptr;
  pl::WNDPROC hook = nullptr;
  UINT codes[4] = {};
  HWINEVENTHOOK winEvents[2] = {};
  UINT_PTR timer = 0;
  std::unordered_map<HWND, std::wstring> known;  // reported windows and their last titles
};

EventSource g_source;

// Stands for the taskbar's own procedure, which already had the message.
pl::LRESULT TaskbarHandled(pl::HWND, pl::UINT, pl::WPARAM, pl::LPARAM) { return 0; }

// The shell's event codes differ on the oldest systems (major version 5).
void ChooseCodes(UINT* codes) {
  OSVERSIONINFOW v{};
  v.dwOSVersionInfoSize = sizeof v;
  const bool old = ::GetVersionExW(&v) && v.dwMajorVersion == 5;
  const UINT oldCodes[4] = {6, 7, 8, 9}, newCodes[4] = {1, 2, 4, 6};
  for (int i = 0; i < 4; ++i) codes[i] = old ? oldCodes[i] : newCodes[i];
}

std::wstring TitleOf(HWND w) {
  wchar_t text[256];
  int n = ::InternalGetWindowText(w, text, 256);  // sends no message: a hung window cannot block us
  return std::wstring(text, n > 0 ? n : 0);
}

// Top-level, visible, and not one of the platform's own helper windows.
bool IsTaskbarWindow(HWND w) {
  if (!::IsWindow(w) || !::IsWindowVisible(w) || ::GetAncestor(w, GA_PARENT) != ::GetDesktopWindow())
    return false;
  wchar_t cls[64];
  if (!::GetClassNameW(w, cls, 64)) return false;
  static const wchar_t* const kHelperPrefixes[] = {L"IME", L"OleMainThreadWndClass", L"WineDde", L"tooltips_class32"};
  for (const wchar_t* p : kHelperPrefixes)
    if (wcsncmp(cls, p, wcslen(p)) == 0) return false;
  return true;
}

void Report(Event e, HWND w) {
  g_source.hook(g_source.taskbar, WM_USER, g_source.codes[e], reinterpret_cast<pl::LPARAM>(w));
}

// Reports w as created the first time it is seen; true when it is known afterwards.
bool Discover(HWND w) {
  if (g_source.known.count(w)) return true;
  if (!IsTaskbarWindow(w)) return false;
  g_source.known.emplace(w, TitleOf(w));
  Report(kCreated, w);
  return true;
}

void CheckTitle(HWND w) {
  auto it = g_source.known.find(w);
  if (it == g_source.known.end()) return;
  std::wstring title = TitleOf(w);
  if (title == it->second) return;
  it->second = title;
  Report(kTitleChanged, w);
}

BOOL CALLBACK PollOne(HWND w, LPARAM) {
  if (g_source.known.count(w)) CheckTitle(w);
  else Discover(w);
  return TRUE;
}

void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
  for (auto it = g_source.known.begin(); it != g_source.known.end();) {
    if (::IsWindow(it->first)) {
      ++it;
    } else {
      HWND gone = it->first;
      it = g_source.known.erase(it);
      Report(kDestroyed, gone);
    }
  }
  ::EnumWindows(PollOne, 0);
}

void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD event, HWND w, LONG object, LONG child, DWORD, DWORD) {
  if (!w || object != OBJID_WINDOW || child != CHILDID_SELF) return;
  switch (event) {
    case EVENT_OBJECT_CREATE:
    case EVENT_OBJECT_SHOW:
      Discover(w);
      break;
    case EVENT_SYSTEM_FOREGROUND:
      if (Discover(w)) Report(kActivated, w);
      break;
    case EVENT_OBJECT_NAMECHANGE:
      CheckTitle(w);
      break;
    case EVENT_OBJECT_DESTROY:
      if (g_source.known.erase(w)) Report(kDestroyed, w);
      break;
  }
}

BOOL CALLBACK Remember(HWND w, LPARAM) {
  if (IsTaskbarWindow(w)) g_source.known.emplace(w, TitleOf(w));
  return TRUE;
}

bool Start(pl::HWND taskbar, pl::WNDPROC hook) {
  g_source.taskbar = taskbar;
  g_source.hook = hook;
  ChooseCodes(g_source.codes);
  g_source.known.clear();
  ::EnumWindows(Remember, 0);  // windows that exist already were created before the hook
  const DWORD flags = WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS;
  g_source.winEvents[0] = ::SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, OnWinEvent, 0, 0, flags);
  g_source.winEvents[1] = ::SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_NAMECHANGE, nullptr, OnWinEvent, 0, 0, flags);
  g_source.timer = ::SetTimer(nullptr, 0, 50, Poll);
  return g_source.timer != 0;
}

void Stop() {
  for (HWINEVENTHOOK& h : g_source.winEvents) {
    if (h) ::UnhookWinEvent(h);
    h = nullptr;
  }
  if (g_source.timer) ::KillTimer(nullptr, g_source.timer);
  g_source.timer = 0;
  g_source.hook = nullptr;
  g_source.known.clear();
}

}  // namespace

namespace pl {

WNDPROC SetTaskbarWndProc(HWND taskbar, WNDPROC proc) {
  if (proc == TaskbarHandled) {  // the hook is being removed
    WNDPROC previous = g_source.hook;
    Stop();
    return previous;
  }
  if (!proc || !::IsWindow(w32::H<::HWND>(taskbar))) return nullptr;
  if (g_source.hook) Stop();
  if (!Start(taskbar, proc)) {
    Stop();
    return nullptr;
  }
  return TaskbarHandled;
}

}  // namespace pl
