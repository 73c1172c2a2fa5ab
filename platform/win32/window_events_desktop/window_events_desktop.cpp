// The window-event library: a WH_CBT hook (destruction, activation) and a WH_CALLWNDPROCRET hook
// (first showing, title changes) that run in every GUI process and post each event on a
// top-level window to the watcher's sink as it happens. Nothing else is done here: the sink
// decides which windows the taskbar would report.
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

extern "C" __declspec(dllexport) LRESULT CALLBACK WindowEventsCbt(int code, WPARAM wParam,
                                                                  LPARAM lParam) {
  if (code == HCBT_DESTROYWND) Post(window_events::kDestroyed, reinterpret_cast<HWND>(wParam), lParam);
  else if (code == HCBT_ACTIVATE) Post(window_events::kActivated, reinterpret_cast<HWND>(wParam), lParam);
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

extern "C" __declspec(dllexport) LRESULT CALLBACK WindowEventsCallRet(int code, WPARAM wParam,
                                                                      LPARAM lParam) {
  if (code == HC_ACTION) {
    const CWPRETSTRUCT* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (call->message == WM_WINDOWPOSCHANGED &&
        (reinterpret_cast<const WINDOWPOS*>(call->lParam)->flags & SWP_SHOWWINDOW))
      Post(window_events::kShown, call->hwnd, lParam);
    else if (call->message == WM_SETTEXT && call->lResult)
      Post(window_events::kRetitled, call->hwnd, lParam);
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
