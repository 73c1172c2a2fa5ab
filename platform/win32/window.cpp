// Windows and messages, the same on a desktop and on the device. Every class registered through
// the seam gets one trampoline procedure that calls the class's seam handler. Creating and
// re-parenting differ (window_desktop.cpp, window_ce.cpp): a desktop may stand a popup in for a
// child of another process's window, which is then placed, shown and tapped as that child.
#include <string>
#include <vector>

#include "platform/window.h"
#include "platform/win32/twins.h"

namespace {

struct ClassEntry {
  std::wstring name;  // as registered, which is how GetClassNameW gives it back
  pl::WNDPROC proc;
};
std::vector<ClassEntry> g_classes;  // few classes, registered on the main thread at start-up

// A window's class is told by its name: the device's core library has no call that reads a
// class's atom.
pl::WNDPROC ProcOf(HWND hwnd) {
  wchar_t name[256];
  if (!::GetClassNameW(hwnd, name, 256)) return nullptr;
  for (const ClassEntry& c : g_classes)
    if (c.name == name) return c.proc;
  return nullptr;
}

LRESULT CALLBACK Trampoline(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_MOUSEACTIVATE && w32::IsStandInChild(hwnd)) return MA_NOACTIVATE;
  pl::WNDPROC proc = ProcOf(hwnd);
  if (!proc) return DefWindowProcW(hwnd, msg, wParam, lParam);
  return proc(w32::H<pl::HWND>(hwnd), msg, wParam, lParam);
}

}  // namespace

namespace pl {

ATOM RegisterClassW(const WNDCLASSW* wc) {
  if (!wc || !wc->lpfnWndProc) return 0;
  ::WNDCLASSW real{};
  real.style = wc->style;
  real.lpfnWndProc = Trampoline;
  real.cbClsExtra = wc->cbClsExtra;
  real.cbWndExtra = wc->cbWndExtra;
  real.hInstance = w32::InstanceOf(wc->hInstance);
  real.hIcon = w32::H<::HICON>(wc->hIcon);
  real.hCursor = wc->hCursor ? static_cast<HCURSOR>(wc->hCursor) : LoadCursorW(nullptr, IDC_ARROW);
  real.hbrBackground = w32::H<::HBRUSH>(wc->hbrBackground);
  real.lpszMenuName = w32::W(wc->lpszMenuName);
  real.lpszClassName = w32::W(wc->lpszClassName);
  ::ATOM atom = ::RegisterClassW(&real);
  if (atom) g_classes.push_back(ClassEntry{real.lpszClassName, wc->lpfnWndProc});
  return atom;
}

BOOL UnregisterClassW(const char16_t* className, HMODULE instance) {
  HINSTANCE inst = w32::InstanceOf(instance);
  return ::UnregisterClassW(w32::W(className), inst);
}

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcW(w32::H<::HWND>(hwnd), msg, wParam, lParam);
}

// A stand-in for a child must never take the activation, and is placed in its parent's client
// coordinates like the child it stands for; hiding is the twins' (w32::HideWindow).
BOOL ShowWindow(HWND hwnd, int cmdShow) {
  ::HWND h = w32::H<::HWND>(hwnd);
  if (w32::IsStandInChild(h) && (cmdShow == SW_SHOW || cmdShow == SW_SHOWNORMAL))
    cmdShow = SW_SHOWNOACTIVATE;
  return cmdShow == SW_HIDE ? w32::HideWindow(h) : ::ShowWindow(h, cmdShow);
}

BOOL UpdateWindow(HWND hwnd) { return ::UpdateWindow(w32::H<::HWND>(hwnd)); }

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  ::HWND h = w32::H<::HWND>(hwnd);
  if (w32::IsStandInChild(h)) {
    flags |= SWP_NOACTIVATE;
    if (!(flags & SWP_NOMOVE)) {
      ::POINT origin{x, y};
      ::ClientToScreen(::GetWindow(h, GW_OWNER), &origin);
      x = origin.x;
      y = origin.y;
    }
  }
  return ::SetWindowPos(h, w32::H<::HWND>(insertAfter), x, y, cx, cy, flags);
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  ::HWND h = w32::H<::HWND>(hwnd);
  if (w32::IsStandInChild(h)) {
    ::POINT origin{x, y};
    ::ClientToScreen(::GetWindow(h, GW_OWNER), &origin);
    x = origin.x;
    y = origin.y;
  }
  return ::MoveWindow(h, x, y, width, height, repaint);
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  return ::GetWindowRect(w32::H<::HWND>(hwnd), reinterpret_cast<::RECT*>(rect));
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  return ::GetClientRect(w32::H<::HWND>(hwnd), reinterpret_cast<::RECT*>(rect));
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
  return ::ClientToScreen(w32::H<::HWND>(hwnd), reinterpret_cast<::POINT*>(point));
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
  return ::ScreenToClient(w32::H<::HWND>(hwnd), reinterpret_cast<::POINT*>(point));
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  return ::InvalidateRect(w32::H<::HWND>(hwnd), reinterpret_cast<const ::RECT*>(rect), erase);
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  static_assert(sizeof(PAINTSTRUCT) == sizeof(::PAINTSTRUCT), "PAINTSTRUCT layout");
  return w32::H<HDC>(::BeginPaint(w32::H<::HWND>(hwnd), reinterpret_cast<::PAINTSTRUCT*>(ps)));
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  return ::EndPaint(w32::H<::HWND>(hwnd), reinterpret_cast<const ::PAINTSTRUCT*>(ps));
}

BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return w32::PostWindowMessage(w32::H<::HWND>(hwnd), msg, wParam, lParam);
}

LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ::SendMessageW(w32::H<::HWND>(hwnd), msg, wParam, lParam);
}

// The device names the call without its W.
LRESULT SendMessageTimeoutW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT flags,
                            UINT timeoutMs, std::uintptr_t* result) {
  ::DWORD_PTR answer = 0;
  LRESULT done = ::SendMessageTimeout(w32::H<::HWND>(hwnd), msg, wParam, lParam, flags, timeoutMs,
                                      &answer);
  if (result) *result = answer;
  return done;
}

static_assert(sizeof(MSG) == sizeof(::MSG), "MSG layout");

BOOL GetMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  return ::GetMessageW(reinterpret_cast<::MSG*>(msg), w32::H<::HWND>(hwnd), filterMin, filterMax);
}

BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove) {
  return ::PeekMessageW(reinterpret_cast<::MSG*>(msg), w32::H<::HWND>(hwnd), filterMin, filterMax,
                        remove);
}

BOOL TranslateMessage(const MSG* msg) {
  return ::TranslateMessage(reinterpret_cast<const ::MSG*>(msg));
}

LRESULT DispatchMessageW(const MSG* msg) {
  return ::DispatchMessageW(reinterpret_cast<const ::MSG*>(msg));
}

void PostQuitMessage(int exitCode) { ::PostQuitMessage(exitCode); }

std::uintptr_t SetTimer(HWND hwnd, std::uintptr_t id, UINT elapseMs, TIMERPROC proc) {
  return ::SetTimer(w32::H<::HWND>(hwnd), id, elapseMs, reinterpret_cast<::TIMERPROC>(proc));
}

BOOL KillTimer(HWND hwnd, std::uintptr_t id) { return ::KillTimer(w32::H<::HWND>(hwnd), id); }

// No program is in front while one of the platform's own windows has the foreground.
HWND GetForegroundWindow() {
  ::HWND front = ::GetForegroundWindow();
  return w32::IsPlatformWindow(front) ? nullptr : w32::H<HWND>(front);
}

BOOL SetForegroundWindow(HWND hwnd) { return ::SetForegroundWindow(w32::H<::HWND>(hwnd)); }

HWND FindWindowW(const char16_t* className, const char16_t* windowName) {
  return w32::H<HWND>(::FindWindowW(w32::W(className), w32::W(windowName)));
}

int GetWindowTextW(HWND hwnd, char16_t* text, int maxCount) {
  return ::GetWindowTextW(w32::H<::HWND>(hwnd), w32::W(text), maxCount);
}

BOOL SetWindowTextW(HWND hwnd, const char16_t* text) {
  return ::SetWindowTextW(w32::H<::HWND>(hwnd), w32::W(text));
}

int GetClassNameW(HWND hwnd, char16_t* className, int maxCount) {
  return ::GetClassNameW(w32::H<::HWND>(hwnd), w32::W(className), maxCount);
}

HWND GetParent(HWND hwnd) { return w32::H<HWND>(::GetParent(w32::H<::HWND>(hwnd))); }

// The desktop window's children are the top-level windows; the platform's own are passed over.
HWND GetWindow(HWND hwnd, UINT relation) {
  ::HWND h = w32::H<::HWND>(hwnd);
  if (relation == GW_CHILD && h == w32::DesktopWindow()) h = ::GetDesktopWindow();
  ::HWND w = ::GetWindow(h, relation);
  const UINT step = relation == GW_HWNDLAST || relation == GW_HWNDPREV ? GW_HWNDPREV : GW_HWNDNEXT;
  if (relation != GW_OWNER)
    while (w && w32::IsPlatformWindow(w)) w = ::GetWindow(w, step);
  return w32::H<HWND>(w);
}

DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId) {
  ::DWORD pid = 0;
  ::DWORD tid = ::GetWindowThreadProcessId(w32::H<::HWND>(hwnd), &pid);
  if (processId) *processId = pid;
  return tid;
}

BOOL IsWindow(HWND hwnd) { return ::IsWindow(w32::H<::HWND>(hwnd)); }

BOOL IsWindowVisible(HWND hwnd) { return ::IsWindowVisible(w32::H<::HWND>(hwnd)); }

namespace {
struct EnumContext {
  WNDENUMPROC proc;
  LPARAM lParam;
};
BOOL CALLBACK EnumThunk(::HWND hwnd, ::LPARAM lParam) {
  auto* c = reinterpret_cast<EnumContext*>(lParam);
  return w32::IsPlatformWindow(hwnd) || c->proc(w32::H<HWND>(hwnd), c->lParam);
}
}  // namespace

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
  EnumContext c{proc, lParam};
  return ::EnumWindows(EnumThunk, reinterpret_cast<::LPARAM>(&c));
}

HWND GetDesktopWindow() { return w32::H<HWND>(w32::DesktopWindow()); }

LONG GetWindowLongW(HWND hwnd, int index) { return ::GetWindowLongW(w32::H<::HWND>(hwnd), index); }

// 32-bit headers make the Ptr names macros for the plain calls, which would rename these two
// functions of the seam; at 32 bits (the device has only the plain calls) a LONG holds a pointer.
#undef GetWindowLongPtrW
#undef SetWindowLongPtrW

std::intptr_t GetWindowLongPtrW(HWND hwnd, int index) {
#ifdef _WIN64
  return ::GetWindowLongPtrW(w32::H<::HWND>(hwnd), index);
#else
  return ::GetWindowLongW(w32::H<::HWND>(hwnd), index);
#endif
}

std::intptr_t SetWindowLongPtrW(HWND hwnd, int index, std::intptr_t value) {
#ifdef _WIN64
  return ::SetWindowLongPtrW(w32::H<::HWND>(hwnd), index, value);
#else
  static_assert(sizeof(LONG) == sizeof value, "a pointer fits a LONG at 32 bits");
  return ::SetWindowLongW(w32::H<::HWND>(hwnd), index, LONG(value));
#endif
}

}  // namespace pl
