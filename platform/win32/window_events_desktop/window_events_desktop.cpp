// The window-event library: hooks that run in every GUI process and post each event on a
// top-level window to the watcher's sink as it happens. Nothing else is done here: the sink
// decides which windows the taskbar would report. A hook library is loaded only into processes
// of its own bitness, so the library is built 32-bit and 64-bit, each with hooks of its own kinds
// (window_events::kHooks); the watcher installs those of its bitness, and the other's are
// installed by the system's host program of that bitness (WindowEventsServe). Built without the
// C runtime: the library has no start-up to run.
#include "platform/win32/window_events_desktop/window_events_desktop.h"

#include <atomic>

namespace {

using window_events::Kind;

// The platform's own hidden helper windows, which a device's taskbar never hears of.
bool IsHelperClass(HWND w) {
  wchar_t cls[32];
  int n = ::GetClassNameW(w, cls, 32);
  static const wchar_t* const kPrefixes[] = {L"IME", L"OleMainThreadWndClass", L"WineDde",
                                             L"tooltips_class32", L"MSCTFIME"};
  for (const wchar_t* p : kPrefixes) {
    int length = ::lstrlenW(p);
    if (n >= length && ::CompareStringOrdinal(cls, length, p, length, FALSE) == CSTR_EQUAL)
      return true;
  }
  return false;
}

bool IsTopLevel(HWND w) { return w && ::GetAncestor(w, GA_PARENT) == ::GetDesktopWindow(); }

// A watcher that ended without removing its hooks leaves them registered in this Wine, and
// each one calls us again for the same event, back to back in the same thread: such repeats
// are dropped. (No thread-local storage here: the library is called in threads and at times,
// such as a process's end, that it does not control.)
struct LastPost {
  DWORD thread;
  Kind kind;
  HWND window;
  LPARAM detail;
};
SRWLOCK g_lastLock = SRWLOCK_INIT;
LastPost g_last = {0, window_events::kKinds, nullptr, 0};

bool IsRepeat(Kind kind, HWND w, LPARAM detail) {
  const LastPost post = {::GetCurrentThreadId(), kind, w, detail};
  ::AcquireSRWLockExclusive(&g_lastLock);
  const bool repeat = g_last.thread == post.thread && g_last.kind == kind && g_last.window == w &&
                      g_last.detail == detail;
  g_last = post;
  ::ReleaseSRWLockExclusive(&g_lastLock);
  return repeat;
}

std::atomic<HWND> g_sink{nullptr};

void Post(Kind kind, HWND w, LPARAM detail) {
  if (!IsTopLevel(w) || IsHelperClass(w) || IsRepeat(kind, w, detail)) return;
  const UINT message = window_events::kMessage + kind;
  HWND sink = g_sink;
  if (sink && ::PostMessageW(sink, message, reinterpret_cast<WPARAM>(w), 0)) return;
  g_sink = sink = ::FindWindowExW(HWND_MESSAGE, nullptr, window_events::kSinkClass, nullptr);
  if (sink) ::PostMessageW(sink, message, reinterpret_cast<WPARAM>(w), 0);
}

}  // namespace

#ifdef _WIN64

// Destruction and activation as they begin.
extern "C" __declspec(dllexport) LRESULT CALLBACK WindowEventsCbt(int code, WPARAM wParam,
                                                                  LPARAM lParam) {
  if (code == HCBT_DESTROYWND) Post(window_events::kDestroyed, reinterpret_cast<HWND>(wParam), lParam);
  else if (code == HCBT_ACTIVATE) Post(window_events::kActivated, reinterpret_cast<HWND>(wParam), lParam);
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// First showing and title changes, once the window has handled them. (This Wine hands the hook
// a result of 0 for a title that another process set, measured: a title change is posted
// whatever its result.)
extern "C" __declspec(dllexport) LRESULT CALLBACK WindowEventsCallRet(int code, WPARAM wParam,
                                                                      LPARAM lParam) {
  if (code == HC_ACTION) {
    const CWPRETSTRUCT* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (call->message == WM_WINDOWPOSCHANGED &&
        (reinterpret_cast<const WINDOWPOS*>(call->lParam)->flags & SWP_SHOWWINDOW))
      Post(window_events::kShown, call->hwnd, lParam);
    else if (call->message == WM_SETTEXT)
      Post(window_events::kRetitled, call->hwnd, lParam);
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

#else

// All four from the messages that tell them, as the window is about to handle each: a title is
// posted as being set (the sink waits until it is).
extern "C" __declspec(dllexport) LRESULT CALLBACK WindowEventsCall(int code, WPARAM wParam,
                                                                   LPARAM lParam) {
  if (code == HC_ACTION) {
    const CWPSTRUCT* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (call->message == WM_WINDOWPOSCHANGED &&
        (reinterpret_cast<const WINDOWPOS*>(call->lParam)->flags & SWP_SHOWWINDOW))
      Post(window_events::kShown, call->hwnd, lParam);
    else if (call->message == WM_DESTROY)
      Post(window_events::kDestroyed, call->hwnd, lParam);
    else if (call->message == WM_ACTIVATE && LOWORD(call->wParam) != WA_INACTIVE)
      Post(window_events::kActivated, call->hwnd, lParam);
    else if (call->message == WM_SETTEXT)
      Post(window_events::kRetitling, call->hwnd, lParam);
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

#endif

// Run by the system's rundll32 of this library's bitness, "<library>,WindowEventsServe <id>":
// installs the hooks from this copy of the library, sets the watcher's ready event, and keeps
// the hooks until the watcher (process <id>) ends or ends this process.
extern "C" __declspec(dllexport) void CALLBACK WindowEventsServe(HWND, HINSTANCE, LPSTR arguments,
                                                                 int) {
  DWORD watcher = 0;
  for (const char* c = arguments; c && *c >= '0' && *c <= '9'; ++c) watcher = watcher * 10 + (*c - '0');
  HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, watcher);
  if (!process) return;
  HMODULE self = nullptr;
  ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&WindowEventsServe), &self);
  HHOOK hooks[window_events::kHookCount] = {};
  bool all = true;
  for (int i = 0; i < window_events::kHookCount; ++i) {
    auto proc = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(::GetProcAddress(self, window_events::kHooks[i].proc)));
    hooks[i] = proc ? ::SetWindowsHookExW(window_events::kHooks[i].type, proc, self, 0) : nullptr;
    all = all && hooks[i];
  }
  wchar_t name[64];
  window_events::ReadyEventName(watcher, name);
  HANDLE ready = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, name);
  if (all && ready) {
    ::SetEvent(ready);
    ::WaitForSingleObject(process, INFINITE);
  }
  if (ready) ::CloseHandle(ready);
  for (HHOOK h : hooks)
    if (h) ::UnhookWindowsHookEx(h);
  ::CloseHandle(process);
}
