// The taskbar hook on a desktop. Subclassing another process's window is refused here, and
// this Wine reports neither destruction nor title changes to other processes, so the events
// come from global hooks instead: the window-event library, carried inside this program in both
// bitnesses and loaded into every GUI process (the other bitness's hooks are installed by the
// system's rundll32 of that bitness), posts each event on a top-level window to a message-only
// sink window here while it happens. The sink's queue thus holds the events of all processes in the
// order they occurred and loses none while this thread is busy; the sink reports each window's
// creation (its first showing), activations, title changes and destruction (once the window is
// gone) once, by calling the hook with exactly what the device's taskbar would send it:
// kTaskbarEvent with the event code and the window.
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
// How long a window about to take a new title may take to have it.
constexpr UINT kRetitleWaitMs = 1000;
// How long the other bitness's hooks may take to be installed.
constexpr DWORD kOtherReadyMs = 10000;

// This program's bitness and the other one, as the library's resources are named.
constexpr bool k64 = sizeof(void*) == 8;
const wchar_t* const kOwnLibrary = k64 ? L"WINDOW_EVENTS_64" : L"WINDOW_EVENTS_32";
const wchar_t* const kOtherLibrary = k64 ? L"WINDOW_EVENTS_32" : L"WINDOW_EVENTS_64";

struct EventSource {
  pl::HWND taskbar = nullptr;
  pl::WNDPROC hook = nullptr;
  UINT codes[4] = {};
  HMODULE library = nullptr;
  HHOOK hooks[window_events::kHookCount] = {};
  HWND sink = nullptr;
  HANDLE other = nullptr;  // the rundll32 that holds the other bitness's hooks
  std::unordered_set<HWND> known;  // windows reported created and not yet destroyed
  std::deque<Observation> pending;  // observed, not yet reported
};

EventSource g_source;

// Stands for the taskbar's own procedure, which already had the message.
pl::LRESULT PELK_WINAPI TaskbarHandled(pl::HWND, pl::UINT, pl::WPARAM, pl::LPARAM) { return 0; }

// The shell's event codes differ on the oldest systems (major version 5).
void ChooseCodes(UINT* codes) {
  OSVERSIONINFOW v{};
  v.dwOSVersionInfoSize = sizeof v;
  const bool old = ::GetVersionExW(&v) && v.dwMajorVersion == 5;
  const UINT oldCodes[4] = {6, 7, 8, 9}, newCodes[4] = {1, 2, 4, 6};
  for (int i = 0; i < 4; ++i) codes[i] = old ? oldCodes[i] : newCodes[i];
}

void Report(Event e, HWND w) {
  g_source.hook(g_source.taskbar, pl::kTaskbarEvent, g_source.codes[e],
                reinterpret_cast<pl::LPARAM>(w));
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
    case window_events::kRetitling:
      if (!g_source.known.count(w)) break;
      // The window's thread answers once it has handled the new title.
      ::SendMessageTimeoutW(w, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kRetitleWaitMs, nullptr);
      Report(kTitleChanged, w);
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
bool LibraryPath(const wchar_t* resource, std::wstring* path) {
  HRSRC found = ::FindResourceW(nullptr, resource, L"BIN");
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

// The rundll32 of the other bitness: in the 64-bit system's folder for 32-bit programs
// (SysWOW64) when this program is 64-bit, in the native one seen through "sysnative" when it is
// a 32-bit program on a 64-bit system. False where the system has no other bitness.
bool OtherHost(std::wstring* host) {
  wchar_t folder[MAX_PATH];
  UINT n = 0;
  if (k64) {
    n = ::GetSystemWow64DirectoryW(folder, MAX_PATH);
  } else {
    BOOL wow64 = FALSE;
    if (::IsWow64Process(::GetCurrentProcess(), &wow64) && wow64) {
      n = ::GetWindowsDirectoryW(folder, MAX_PATH);
      if (n && n < MAX_PATH - 12) n += ::lstrlenW(::lstrcpyW(folder + n, L"\\sysnative"));
    }
  }
  if (!n || n >= MAX_PATH) return false;
  *host = std::wstring(folder) + L"\\rundll32.exe";
  return ::GetFileAttributesW(host->c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Starts the other bitness's hooks and waits until they are in, so that no window of such a
// program shown after the start is missed. Without another bitness, or when its host cannot
// start, only this bitness's programs are seen.
void StartOther() {
  std::wstring host, library;
  if (!OtherHost(&host) || !LibraryPath(kOtherLibrary, &library)) return;
  wchar_t readyName[64];
  window_events::ReadyEventName(::GetCurrentProcessId(), readyName);
  HANDLE ready = ::CreateEventW(nullptr, TRUE, FALSE, readyName);
  if (!ready) return;
  std::wstring line = L"\"" + host + L"\" \"" + library + L"\"," + window_events::kServeEntry + L" " +
                      std::to_wstring(::GetCurrentProcessId());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (::CreateProcessW(host.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &started)) {
    ::CloseHandle(started.hThread);
    const HANDLE waits[2] = {ready, started.hProcess};
    if (::WaitForMultipleObjects(2, waits, FALSE, kOtherReadyMs) == WAIT_OBJECT_0) {
      g_source.other = started.hProcess;
    } else {
      ::TerminateProcess(started.hProcess, 1);
      ::CloseHandle(started.hProcess);
    }
  }
  ::CloseHandle(ready);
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
  if (!g_source.sink || !LibraryPath(kOwnLibrary, &path)) return false;
  g_source.library = ::LoadLibraryW(path.c_str());
  if (!g_source.library) return false;
  for (int i = 0; i < window_events::kHookCount; ++i) {
    const window_events::Hook& h = window_events::kHooks[i];
    auto proc = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(::GetProcAddress(g_source.library, h.proc)));
    g_source.hooks[i] = proc ? ::SetWindowsHookExW(h.type, proc, g_source.library, 0) : nullptr;
    if (!g_source.hooks[i]) return false;
  }
  StartOther();
  g_source.known.clear();
  ::EnumWindows(Remember, 0);
  return ::SetTimer(g_source.sink, kVanishTimer, kVanishCheckMs, nullptr) != 0;
}

void Stop() {
  if (g_source.other) {
    ::TerminateProcess(g_source.other, 0);
    ::WaitForSingleObject(g_source.other, INFINITE);  // its hooks are gone with it
    ::CloseHandle(g_source.other);
  }
  g_source.other = nullptr;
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
