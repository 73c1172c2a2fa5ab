// The taskbar hook on a desktop. Subclassing another process's window is refused here, and
// this Wine reports neither destruction nor title changes to other processes, so the events
// come from global hooks instead: the window-event library, carried inside this program and
// loaded into every GUI process, posts each event on a top-level window to a message-only sink
// window here while it happens. The sink's queue thus holds the events of all processes in the
// order they occurred and loses none while this thread is busy; the sink reports each window's
// creation (its first showing), activations, title changes and destruction (once the window is
// gone) once, by calling the hook with exactly what the device's taskbar would send it: message
// 1024 with the event code and the window.
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_set>

#include "platform/taskbar_hook.h"
#include "platform/win32/win32.h"
#include "platform/win32/window_events_desktop/window_events_desktop.h"

namespace {

enum Event { kCreated, kDestroyed, kActivated, kTitleChanged };

struct Observation {
  UINT kind;  // window_events::Kind
  HWND window;
  DWORD tick;
};

constexpr DWORD kDestroyPatienceMs = 2000;
constexpr UINT_PTR kRetryTimer = 1, kVanishTimer = 2;
constexpr UINT kVanishCheckMs = 250;

struct EventSource {
  pl::HWND taskbar = nullptr;
  pl::WNDPROC hook = nullptr;
  UINT codes[4] = {};
  HMODULE library = nullptr;
  HHOOK hooks[2] = {};
  HWND sink = nullptr;
  std::unordered_set<HWND> known;  // windows reported created and not yet destroyed
  std::deque<Observation> pending;  // observed, not yet reported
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

void Report(Event e, HWND w) {
  g_source.hook(g_source.taskbar, WM_USER, g_source.codes[e], reinterpret_cast<pl::LPARAM>(w));
}

// The sink turns the library's observations into taskbar events: a window is created when it
// is first shown, and only a window reported created has activations, titles and an end.
void Apply(UINT kind, HWND w) {
  switch (kind) {
    case window_events::kShown:
      if (g_source.known.insert(w).second) Report(kCreated, w);
      break;
    case window_events::kDestroyed:
      if (g_source.known.erase(w)) Report(kDestroyed, w);
      break;
    case window_events::kActivated:
      if (g_source.known.count(w)) Report(kActivated, w);
      break;
    case window_events::kRetitled:
      if (g_source.known.count(w)) Report(kTitleChanged, w);
      break;
  }
}

// A destruction is observed as it begins; like the device's taskbar, the sink reports it once
// the window is gone, holding back the events after it meanwhile to keep their order. One that
// does not end within kDestroyPatienceMs was called off and is dropped.
void Flush() {
  while (!g_source.pending.empty()) {
    const Observation& o = g_source.pending.front();
    if (o.kind == window_events::kDestroyed && ::IsWindow(o.window)) {
      if (::GetTickCount() - o.tick < kDestroyPatienceMs) {
        ::SetTimer(g_source.sink, kRetryTimer, 1, nullptr);
        return;
      }
    } else {
      Apply(o.kind, o.window);
    }
    g_source.pending.pop_front();
  }
  ::KillTimer(g_source.sink, kRetryTimer);
}

// A window whose process was ended from outside vanishes without any hook being called. The
// check runs only once every posted observation has been taken (a timer comes last), so such a
// window's end follows everything the library saw before it.
void ObserveVanished() {
  for (HWND w : g_source.known)
    if (!::IsWindow(w)) g_source.pending.push_back({window_events::kDestroyed, w, ::GetTickCount()});
}

LRESULT CALLBACK SinkProc(HWND sink, UINT msg, WPARAM wParam, LPARAM lParam) {
  const UINT kind = msg - window_events::kMessage;
  if (kind < window_events::kKinds) {
    g_source.pending.push_back({kind, reinterpret_cast<HWND>(wParam), ::GetTickCount()});
  } else if (msg == WM_TIMER && wParam == kVanishTimer) {
    ObserveVanished();
  } else if (msg != WM_TIMER || wParam != kRetryTimer) {
    return ::DefWindowProcW(sink, msg, wParam, lParam);
  }
  if (g_source.hook) Flush();
  return 0;
}

// Windows already on the screen were created before the hook: they are known, not reported.
BOOL CALLBACK Remember(HWND w, LPARAM) {
  if (::IsWindowVisible(w)) g_source.known.insert(w);
  return TRUE;
}

// The library's file: written from this program's resource to the temporary folder, under a
// name that carries a checksum of its bytes, so that a copy still loaded in other processes is
// never overwritten and a stale one is never used.
bool LibraryPath(std::wstring* path) {
  HRSRC found = ::FindResourceW(nullptr, L"WINDOW_EVENTS", L"BIN");
  HGLOBAL loaded = found ? ::LoadResource(nullptr, found) : nullptr;
  const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
  const DWORD size = found ? ::SizeofResource(nullptr, found) : 0;
  if (!bytes || !size) return false;
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (DWORD i = 0; i < size; ++i) hash = (hash ^ static_cast<const BYTE*>(bytes)[i]) * 16777619u;
  wchar_t folder[MAX_PATH], name[MAX_PATH + 40];
  const DWORD n = ::GetTempPathW(MAX_PATH, folder);
  if (!n || n >= MAX_PATH) return false;
  ::wsprintfW(name, L"%spelk_window_events_%08x.dll", folder, hash);
  *path = name;
  WIN32_FILE_ATTRIBUTE_DATA existing;
  if (::GetFileAttributesExW(name, GetFileExInfoStandard, &existing) &&
      existing.nFileSizeLow == size && existing.nFileSizeHigh == 0)
    return true;
  // Written under a name of this process first, so that no other process loads half a file.
  std::wstring partial = *path + L"." + std::to_wstring(::GetCurrentProcessId());
  HANDLE file = ::CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = ::WriteFile(file, bytes, size, &written, nullptr) && written == size;
  ::CloseHandle(file);
  if (ok && ::MoveFileExW(partial.c_str(), name, MOVEFILE_REPLACE_EXISTING)) return true;
  ::DeleteFileW(partial.c_str());
  return ::GetFileAttributesExW(name, GetFileExInfoStandard, &existing) &&
         existing.nFileSizeLow == size;  // another watcher wrote it meanwhile
}

bool Start(pl::HWND taskbar, pl::WNDPROC hook) {
  g_source.taskbar = taskbar;
  g_source.hook = hook;
  ChooseCodes(g_source.codes);
  WNDCLASSW wc{};
  wc.lpfnWndProc = SinkProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = window_events::kSinkClass;
  ::RegisterClassW(&wc);
  g_source.sink = ::CreateWindowExW(0, window_events::kSinkClass, L"", 0, 0, 0, 0, 0,
                                    HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
  std::wstring path;
  if (!g_source.sink || !LibraryPath(&path)) return false;
  g_source.library = ::LoadLibraryW(path.c_str());
  if (!g_source.library) return false;
  const struct {
    int type;
    const char* proc;
  } kHooks[2] = {{WH_CBT, window_events::kCbtProc}, {WH_CALLWNDPROCRET, window_events::kCallRetProc}};
  for (int i = 0; i < 2; ++i) {
    auto proc = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(::GetProcAddress(g_source.library, kHooks[i].proc)));
    g_source.hooks[i] = proc ? ::SetWindowsHookExW(kHooks[i].type, proc, g_source.library, 0) : nullptr;
    if (!g_source.hooks[i]) return false;
  }
  g_source.known.clear();
  ::EnumWindows(Remember, 0);
  return ::SetTimer(g_source.sink, kVanishTimer, kVanishCheckMs, nullptr) != 0;
}

void Stop() {
  for (HHOOK& h : g_source.hooks) {
    if (h) ::UnhookWindowsHookEx(h);
    h = nullptr;
  }
  if (g_source.sink) ::DestroyWindow(g_source.sink);
  g_source.sink = nullptr;
  if (g_source.library) ::FreeLibrary(g_source.library);
  g_source.library = nullptr;
  g_source.hook = nullptr;
  g_source.known.clear();
  g_source.pending.clear();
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
