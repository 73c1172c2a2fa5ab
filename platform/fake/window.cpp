// The fake window world: windows live in one Z-ordered list; SendMessageW calls the class
// handler at once, PostMessageW queues; every effect is logged (formats in fake/window.h).
#include "platform/fake/window.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <deque>
#include <list>
#include <map>

#include "platform/fake/world.h"
#include "platform/process.h"

namespace fake {
namespace {

// Simulates windows, messages and timers without a screen or a clock. Top-level and child windows
// share one list, front first, and refer to one another by handle. SendMessageW calls a window's
// handler at once, while PostMessageW fills a queue that GetMessageW, PeekMessageW and
// RunPostedMessages take from. Timers are just recorded until FireTimer delivers one. A handler
// may create or destroy windows, so code that goes on after calling one looks the window up again
// by handle instead of keeping a pointer.
struct Timer {
  pl::HWND hwnd;
  std::uintptr_t id;
  pl::UINT ms;
};

struct WindowState {
  // In a std::list a FakeWindow pointer stays valid while other windows are added, erased or
  // moved; it ends with its own window.
  std::list<FakeWindow> windows;  // Z order, front first
  std::map<std::u16string, pl::WNDPROC> classes;  // lower-cased class name -> handler
  std::deque<pl::MSG> queue;
  std::vector<Timer> timers;
  std::function<void()> idle;
  pl::HWND foreground = nullptr;
  // Counts upward from above kDesktop, so a handle is not reused and does not meet the desktop's.
  // The first window is 256 in the log.
  std::uintptr_t nextHandle = 0x100;
};

WindowState& S() { return State<WindowState>(); }

// The desktop has no entry in the window list, so functions that accept it compare the handle
// themselves.
const std::uintptr_t kDesktop = 0x10;

std::string N(pl::HWND h) { return std::to_string(reinterpret_cast<std::intptr_t>(h)); }

std::string Rect4(int x, int y, int w, int h) {
  return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," +
         std::to_string(h);
}

// a + b held at the int range, as the platform's own window arithmetic never wraps.
int ClampedSum(int a, int b) {
  // The sum is made in long long, so it cannot overflow before it is clamped: INT_MAX + 1 gives
  // INT_MAX.
  return int(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

std::list<FakeWindow>::iterator Find(pl::HWND h) {
  auto& ws = S().windows;
  return std::find_if(ws.begin(), ws.end(), [h](const FakeWindow& w) { return w.handle == h; });
}

void BringToFront(pl::HWND h) {
  auto& ws = S().windows;
  auto it = Find(h);
  // Splicing relinks the entry without copying it, so pointers to the window stay valid.
  if (it != ws.end()) ws.splice(ws.begin(), ws, it);
}

pl::HWND NewHandle() { return reinterpret_cast<pl::HWND>(S().nextHandle++); }

std::u16string Copy(const char16_t* s) { return s ? std::u16string(s) : std::u16string(); }

int CopyOut(const std::u16string& s, char16_t* out, int max) {
  if (!out || max <= 0) return 0;
  // Cuts to leave room for the terminator: "Menu" with max 3 gives "Me" and returns 2.
  int n = std::min<int>(int(s.size()), max - 1);
  std::copy(s.begin(), s.begin() + n, out);
  out[n] = 0;
  return n;
}

}  // namespace

// Puts a window straight into the list, in front of the others. Unlike CreateWindowExW it needs no
// registered class, writes no log line and sends no creation messages.
pl::HWND AddWindow(const std::u16string& className, const std::u16string& title, pl::RECT rect,
                   pl::DWORD processId, pl::DWORD style, pl::HWND owner) {
  FakeWindow w;
  w.handle = NewHandle();
  w.className = className;
  w.title = title;
  w.style = style;
  w.rect = rect;
  w.owner = owner;
  w.processId = processId;
  // Gives a thread id that follows from the process: process 7 has thread 70.
  w.threadId = processId * 10;
  w.visible = (style & pl::WS_VISIBLE) != 0;
  S().windows.push_front(w);
  return w.handle;
}

FakeWindow* FindFakeWindow(pl::HWND hwnd) {
  auto it = Find(hwnd);
  return it == S().windows.end() ? nullptr : &*it;
}

// Returns a copy of the handles in Z order, so callers may destroy windows while going through it.
// Owned windows are included, as only the parent is tested.
std::vector<pl::HWND> TopLevelWindows() {
  std::vector<pl::HWND> out;
  for (const auto& w : S().windows)
    if (!w.parent) out.push_back(w.handle);
  return out;
}

int RunPostedMessages() {
  int n = 0;
  auto& q = S().queue;
  // WM_QUIT stays at the front of the queue for GetMessageW to find. Messages that handlers post
  // meanwhile run in this same call, so a handler that keeps posting keeps the loop going.
  while (!q.empty() && q.front().message != pl::WM_QUIT) {
    // Copied and removed before dispatch, because the handler may itself change the queue.
    pl::MSG m = q.front();
    q.pop_front();
    pl::DispatchMessageW(&m);
    ++n;
  }
  return n;
}

std::vector<pl::MSG> PostedMessages() { return {S().queue.begin(), S().queue.end()}; }

void OnIdle(std::function<void()> hook) { S().idle = std::move(hook); }

void PaintWindow(pl::HWND hwnd) {
  if (FakeWindow* w = FindFakeWindow(hwnd)) {
    // Marks the window first so that BeginPaint also erases the background. Visibility is not
    // looked at, unlike in UpdateWindow.
    w->needsPaint = true;
    pl::SendMessageW(hwnd, pl::WM_PAINT, 0, 0);
  }
}

bool FireTimer(pl::HWND hwnd, std::uintptr_t id) {
  for (const Timer& t : S().timers)
    if (t.hwnd == hwnd && t.id == id) {
      pl::SendMessageW(hwnd, pl::WM_TIMER, id, 0);
      // Leaves at once, because the handler may have set or killed timers and so upset the loop
      // over them.
      return true;
    }
  return false;
}

pl::HDC PaintDc(pl::HWND hwnd) {
  // The device context follows from the handle, so a window keeps the same one: window 0x100 has
  // 0x200100.
  return reinterpret_cast<pl::HDC>(0x200000 + reinterpret_cast<std::uintptr_t>(hwnd));
}

}  // namespace fake

namespace pl {

using fake::FakeWindow;
using fake::Log;
using fake::N;
using fake::S;

ATOM RegisterClassW(const WNDCLASSW* wc) {
  if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return 0;
  auto key = fake::AsciiLower(wc->lpszClassName);
  // Names are compared without ASCII case, and a second registration returns 0 and leaves the
  // first handler in place.
  if (S().classes.count(key)) return 0;
  S().classes[key] = wc->lpfnWndProc;
  Log("RegisterClass " + fake::Utf8(wc->lpszClassName));
  return ATOM(0xC000 + S().classes.size());
}

BOOL UnregisterClassW(const char16_t* className, HMODULE) {
  return className && S().classes.erase(fake::AsciiLower(className)) ? 1 : 0;
}

HWND CreateWindowExW(DWORD exStyle, const char16_t* className, const char16_t* windowName,
                     DWORD style, int x, int y, int width, int height, HWND parent, HMENU menu,
                     HMODULE instance, void* lpParam) {
  if (!className) return nullptr;
  auto cls = S().classes.find(fake::AsciiLower(className));
  if (cls == S().classes.end()) return nullptr;
  FakeWindow w;
  w.handle = fake::NewHandle();
  w.className = className;
  w.title = fake::Copy(windowName);
  w.style = style;
  w.exStyle = exStyle;
  // The handler is copied into the window, so unregistering the class later does not affect
  // windows that exist.
  w.proc = cls->second;
  w.processId = GetCurrentProcessId();
  w.visible = (style & WS_VISIBLE) != 0;
  w.needsPaint = true;
  // Where the platform would choose a position or size, the fake takes the origin and no size.
  for (int* v : {&x, &y, &width, &height})
    if (*v == CW_USEDEFAULT) *v = 0;
  if (style & WS_CHILD) {
    w.parent = parent;
    // A child's position is given relative to its parent but stored in screen coordinates: x 10 in
    // a parent whose left is 100 becomes 110.
    if (FakeWindow* p = fake::FindFakeWindow(parent)) {
      x = fake::ClampedSum(x, p->rect.left);
      y = fake::ClampedSum(y, p->rect.top);
    }
  } else {
    // Without WS_CHILD the parent argument names the owner, and the window stays top-level.
    w.owner = parent;
  }
  w.rect = RECT{x, y, fake::ClampedSum(x, width), fake::ClampedSum(y, height)};
  // Listed before the creation messages go out, since SendMessageW has to find the window and its
  // handler may use the handle.
  S().windows.push_front(w);
  HWND h = w.handle;
  Log("CreateWindow " + N(h) + " " + fake::Utf8(className) + " \"" + fake::Utf8(w.title) +
      "\" style=" + fake::Hex(style) + " ex=" + fake::Hex(exStyle) + " " +
      fake::Rect4(x, y, width, height) + " parent=" + N(parent));
  CREATESTRUCTW cs{lpParam, instance, menu,  parent, height, width, y,
                   x,       LONG(style), windowName, className, exStyle};
  LPARAM csp = reinterpret_cast<LPARAM>(&cs);
  // The handler can refuse creation by answering 0 to WM_NCCREATE, in which case WM_CREATE is not
  // sent, or -1 to WM_CREATE. Either way the window is destroyed again and the caller gets null.
  if (!SendMessageW(h, WM_NCCREATE, 0, csp) || SendMessageW(h, WM_CREATE, 0, csp) == -1) {
    DestroyWindow(h);
    return nullptr;
  }
  // The handler may have destroyed the window during WM_CREATE even though it did not answer -1.
  return IsWindow(h) ? h : nullptr;
}

BOOL DestroyWindow(HWND hwnd) {
  if (!fake::FindFakeWindow(hwnd)) return 0;
  Log("DestroyWindow " + N(hwnd));
  // The window hears WM_DESTROY before its children and owned windows go, and WM_NCDESTROY after
  // them. It stays in the list throughout, so its handler can still use the handle.
  SendMessageW(hwnd, WM_DESTROY, 0, 0);
  // Collected first, because the recursive calls erase entries from the list being walked.
  std::vector<HWND> children;
  for (const auto& w : S().windows)
    if (w.parent == hwnd || w.owner == hwnd) children.push_back(w.handle);
  for (HWND c : children) DestroyWindow(c);
  SendMessageW(hwnd, WM_NCDESTROY, 0, 0);
  // Searched for again, since a handler may already have destroyed this window.
  auto it = fake::Find(hwnd);
  if (it != S().windows.end()) S().windows.erase(it);
  if (S().foreground == hwnd) S().foreground = nullptr;
  // Its timers go with it, but messages already posted to it stay queued and DispatchMessageW
  // drops them.
  auto& t = S().timers;
  t.erase(std::remove_if(t.begin(), t.end(), [hwnd](const fake::Timer& x) { return x.hwnd == hwnd; }),
          t.end());
  return 1;
}

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM, LPARAM) {
  switch (msg) {
    // A 0 here would make CreateWindowExW give up on a window whose handler passes this message
    // on.
    case WM_NCCREATE: return 1;
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // This pair clears needsPaint; without it UpdateWindow would send WM_PAINT again on its next
      // call.
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    default: return 0;
  }
}

BOOL ShowWindow(HWND hwnd, int cmdShow) {
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  if (!w) return 0;
  Log("ShowWindow " + N(hwnd) + " " + std::to_string(cmdShow));
  BOOL was = w->visible;
  w->visible = cmdShow != SW_HIDE;
  // Showing a window that was already visible asks for no repaint.
  if (w->visible && !was) w->needsPaint = true;
  return was;
}

BOOL UpdateWindow(HWND hwnd) {
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  if (!w) return 0;
  // The mark is cleared by BeginPaint, not here, so a handler that skips BeginPaint gets WM_PAINT
  // again next time.
  if (w->visible && w->needsPaint) SendMessageW(hwnd, WM_PAINT, 0, 0);
  return 1;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  if (!w) return 0;
  Log("SetWindowPos " + N(hwnd) + " after=" + N(insertAfter) + " " + fake::Rect4(x, y, cx, cy) +
      " flags=" + fake::Hex(flags));
  RECT& r = w->rect;
  if (!(flags & SWP_NOMOVE)) {
    POINT origin{0, 0};
    // For a child, x and y count from the parent's corner, so that corner is added; a top-level
    // window keeps origin 0,0.
    if (w->parent) ClientToScreen(w->parent, &origin);
    r = RECT{origin.x + x, origin.y + y, origin.x + x + (r.right - r.left),
             origin.y + y + (r.bottom - r.top)};
  }
  // Must follow the move, as it builds on the new corner: 0,0,50,40 moved to 10,10 and sized 80 by
  // 60 becomes 10,10,90,70.
  if (!(flags & SWP_NOSIZE)) r = RECT{r.left, r.top, r.left + cx, r.top + cy};
  if (flags & SWP_SHOWWINDOW) w->visible = true;
  if (flags & SWP_HIDEWINDOW) w->visible = false;
  if (!(flags & SWP_NOZORDER)) {
    if (insertAfter == HWND_TOPMOST) w->exStyle |= WS_EX_TOPMOST;
    if (insertAfter == HWND_NOTOPMOST) w->exStyle &= ~WS_EX_TOPMOST;
    // Other insertAfter values, HWND_NOTOPMOST among them, leave the Z order as it is.
    if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST) fake::BringToFront(hwnd);
  }
  return 1;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  if (!w) return 0;
  Log("MoveWindow " + N(hwnd) + " " + fake::Rect4(x, y, width, height) +
      " repaint=" + std::to_string(repaint ? 1 : 0));
  POINT origin{0, 0};
  if (w->parent) ClientToScreen(w->parent, &origin);
  w->rect = RECT{origin.x + x, origin.y + y, origin.x + x + width, origin.y + y + height};
  if (repaint) w->needsPaint = true;
  return 1;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  if (!w || !rect) return 0;
  *rect = w->rect;
  return 1;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  // Windows have no border here: the client area is the whole window, which is why ClientToScreen
  // just adds the window's corner.
  if (!w || !rect) return 0;
  *rect = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  return 1;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  if (!w || !point) return 0;
  point->x += w->rect.left;
  point->y += w->rect.top;
  return 1;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  if (!w || !point) return 0;
  point->x -= w->rect.left;
  point->y -= w->rect.top;
  return 1;
}

HWND SetParent(HWND child, HWND newParent) {
  FakeWindow* w = fake::FindFakeWindow(child);
  if (!w) return nullptr;
  Log("SetParent " + N(child) + " " + N(newParent));
  HWND old = w->parent;
  w->parent = newParent;
  // A null parent leaves the style bits alone. The stored rectangle is in screen coordinates and
  // does not change either way.
  if (newParent) w->style = (w->style | WS_CHILD) & ~WS_POPUP;
  return old;
}

BOOL InvalidateRect(HWND hwnd, const RECT*, BOOL) {
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  if (!w) return 0;
  Log("InvalidateRect " + N(hwnd));
  // Marks the whole window whatever rectangle was passed, and sends nothing; WM_PAINT follows from
  // UpdateWindow.
  w->needsPaint = true;
  return 1;
}

// As on the platform, BeginPaint erases the background (WM_ERASEBKGND) of a window marked for
// repaint and validates it.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  if (!w || !ps) return nullptr;
  *ps = PAINTSTRUCT{};
  ps->hdc = fake::PaintDc(hwnd);
  GetClientRect(hwnd, &ps->rcPaint);
  bool erase = w->needsPaint;
  // Cleared before the erase message, so an InvalidateRect made by that handler stays pending.
  w->needsPaint = false;
  // fErase is set when the handler answers 0, which leaves erasing to the painting code.
  if (erase) ps->fErase = !SendMessageW(hwnd, WM_ERASEBKGND, WPARAM(ps->hdc), 0);
  return ps->hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT*) { return 1; }

BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // A null window is accepted and queued, while an unknown one is refused without a log line.
  if (hwnd && !fake::FindFakeWindow(hwnd)) return 0;
  Log("PostMessage " + N(hwnd) + " " + std::to_string(msg) + " " + std::to_string(wParam) + " " +
      std::to_string(lParam));
  S().queue.push_back(MSG{hwnd, msg, wParam, lParam, 0, {0, 0}});
  return 1;
}

LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  if (!w && hwnd != GetDesktopWindow()) return 0;
  Log("SendMessage " + N(hwnd) + " " + std::to_string(msg) + " " + std::to_string(wParam) + " " +
      std::to_string(lParam));
  // The desktop gets this far and is logged, but has no handler and answers 0.
  return w && w->proc ? w->proc(hwnd, msg, wParam, lParam) : 0;
}

LRESULT SendMessageTimeoutW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT flags,
                            UINT timeoutMs, std::uintptr_t* result) {
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  if (!w && hwnd != GetDesktopWindow()) return 0;
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%X", flags);
  Log("SendMessageTimeout " + N(hwnd) + " " + std::to_string(msg) + " " + std::to_string(wParam) +
      " " + std::to_string(lParam) + " flags=" + hex + " " + std::to_string(timeoutMs));
  // The handler runs at once, so the timeout never passes. Its answer goes to result, while the
  // return value 1 only says that the window was found.
  const LRESULT answer = w && w->proc ? w->proc(hwnd, msg, wParam, lParam) : 0;
  if (result) *result = std::uintptr_t(answer);
  return 1;
}

BOOL GetMessageW(MSG* msg, HWND, UINT, UINT) {
  auto& q = S().queue;
  if (q.empty() && S().idle) {
    // The hook runs from a copy, so it may replace itself through OnIdle. It is called once, and
    // may post messages for the check below to find.
    auto hook = S().idle;
    hook();
  }
  if (q.empty()) {
    Log("GetMessage empty");
    *msg = MSG{};
    // A queue that is still empty ends the caller's message loop just as WM_QUIT does, since
    // waiting would never finish.
    return 0;
  }
  *msg = q.front();
  q.pop_front();
  return msg->message != WM_QUIT;
}

// The first queued message for the window (any window when null) within the filter (all when
// both ends are 0).
BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove) {
  auto& q = S().queue;
  for (auto it = q.begin(); it != q.end(); ++it) {
    // WM_QUIT is queued with a null window, so a peek for one window passes over it.
    if (hwnd && it->hwnd != hwnd) continue;
    if ((filterMin || filterMax) && (it->message < filterMin || it->message > filterMax)) continue;
    *msg = *it;
    if (remove & PM_REMOVE) q.erase(it);
    return 1;
  }
  return 0;
}

BOOL TranslateMessage(const MSG*) { return 0; }

LRESULT DispatchMessageW(const MSG* msg) {
  FakeWindow* w = fake::FindFakeWindow(msg->hwnd);
  if (!w || !w->proc) return 0;
  // Calls the handler directly, so a dispatched message leaves no SendMessage line in the log.
  return w->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

void PostQuitMessage(int exitCode) {
  Log("PostQuitMessage " + std::to_string(exitCode));
  // Queued behind messages already posted, so GetMessageW hands those out first.
  S().queue.push_back(MSG{nullptr, WM_QUIT, WPARAM(exitCode), 0, 0, {0, 0}});
}

std::uintptr_t SetTimer(HWND hwnd, std::uintptr_t id, UINT elapseMs, TIMERPROC) {
  if (!fake::FindFakeWindow(hwnd)) return 0;
  Log("SetTimer " + N(hwnd) + " " + std::to_string(id) + " " + std::to_string(elapseMs));
  auto& t = S().timers;
  // Setting a timer with the same window and id replaces the earlier one, so FireTimer finds a
  // single match.
  t.erase(std::remove_if(t.begin(), t.end(),
                         [&](const fake::Timer& x) { return x.hwnd == hwnd && x.id == id; }),
          t.end());
  t.push_back(fake::Timer{hwnd, id, elapseMs});
  return id;
}

BOOL KillTimer(HWND hwnd, std::uintptr_t id) {
  auto& t = S().timers;
  auto it = std::find_if(t.begin(), t.end(),
                         [&](const fake::Timer& x) { return x.hwnd == hwnd && x.id == id; });
  if (it == t.end()) return 0;
  Log("KillTimer " + N(hwnd) + " " + std::to_string(id));
  t.erase(it);
  return 1;
}

HWND GetForegroundWindow() { return S().foreground; }

BOOL SetForegroundWindow(HWND hwnd) {
  // Logged before the check, so a refused attempt shows up too.
  Log("SetForegroundWindow " + N(hwnd));
  if (!fake::FindFakeWindow(hwnd) && hwnd != GetDesktopWindow()) return 0;
  S().foreground = hwnd;
  return 1;
}

HWND FindWindowW(const char16_t* className, const char16_t* windowName) {
  std::u16string cls = className ? fake::AsciiLower(className) : std::u16string();
  for (const auto& w : S().windows) {
    if (w.parent) continue;
    if (className && fake::AsciiLower(w.className) != cls) continue;
    if (windowName && w.title != windowName) continue;
    // The list runs front to back, so of several matches the frontmost wins. A null class or title
    // matches anything; class names ignore ASCII case, titles must be equal.
    return w.handle;
  }
  return nullptr;
}

int GetWindowTextW(HWND hwnd, char16_t* text, int maxCount) {
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  if (!w) {
    // The buffer gets kStaleText although 0 is returned, so callers must go by the return value
    // and not by the buffer.
    fake::CopyOut(fake::kStaleText, text, maxCount);
    return 0;
  }
  return fake::CopyOut(w->title, text, maxCount);
}

BOOL SetWindowTextW(HWND hwnd, const char16_t* text) {
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  if (!w) return 0;
  w->title = fake::Copy(text);
  Log("SetWindowText " + N(hwnd) + " \"" + fake::Utf8(w->title) + "\"");
  return 1;
}

int GetClassNameW(HWND hwnd, char16_t* className, int maxCount) {
  if (reinterpret_cast<std::uintptr_t>(hwnd) == fake::kDesktop)
    return fake::CopyOut(u"#32769", className, maxCount);
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  if (!w) {
    fake::CopyOut(fake::kStaleText, className, maxCount);
    return 0;
  }
  return fake::CopyOut(w->className, className, maxCount);
}

HWND GetParent(HWND hwnd) {
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  if (!w) return nullptr;
  // Falls back to the owner, so a non-null answer does not prove that the window is a child.
  return w->parent ? w->parent : w->owner;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  auto& ws = S().windows;
  if (reinterpret_cast<std::uintptr_t>(hwnd) == fake::kDesktop && relation == GW_CHILD) {
    std::vector<HWND> top = fake::TopLevelWindows();
    return top.empty() ? nullptr : top.front();
  }
  auto it = fake::Find(hwnd);
  if (it == ws.end()) return nullptr;
  switch (relation) {
    case GW_OWNER: return it->owner;
    case GW_CHILD:
      for (const auto& w : ws)
        if (w.parent == hwnd) return w.handle;
      return nullptr;
    case GW_HWNDFIRST:
      for (const auto& w : ws)
        if (w.parent == it->parent) return w.handle;
      return nullptr;
    case GW_HWNDNEXT:
      // Siblings are the windows with the same parent; for a top-level window that is null, so
      // this walks on through the other top-level ones.
      for (auto n = std::next(it); n != ws.end(); ++n)
        if (n->parent == it->parent) return n->handle;
      return nullptr;
    default: return nullptr;
  }
}

DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId) {
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  if (processId) *processId = w ? w->processId : 0;
  return w ? w->threadId : 0;
}

BOOL IsWindow(HWND hwnd) { return fake::FindFakeWindow(hwnd) != nullptr; }

BOOL IsWindowVisible(HWND hwnd) {
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  return w && w->visible;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
  for (HWND h : fake::TopLevelWindows())
    if (IsWindow(h) && !proc(h, lParam)) return 0;
  return 1;
}

HWND GetDesktopWindow() { return reinterpret_cast<HWND>(fake::kDesktop); }

LONG GetWindowLongW(HWND hwnd, int index) {
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  if (!w) return 0;
  if (index == GWL_STYLE) return LONG(w->style);
  if (index == GWL_EXSTYLE) return LONG(w->exStyle);
  return 0;
}

std::intptr_t GetWindowLongPtrW(HWND hwnd, int index) {
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  if (!w) return 0;
  return index == GWLP_USERDATA ? w->userData : GetWindowLongW(hwnd, index);
}

std::intptr_t SetWindowLongPtrW(HWND hwnd, int index, std::intptr_t value) {
  FakeWindow* w = fake::FindFakeWindow(hwnd);
  if (!w) return 0;
  // Read before the writes below so the caller gets the old value. An index not handled here
  // changes nothing and gives 0.
  std::intptr_t old = GetWindowLongPtrW(hwnd, index);
  if (index == GWLP_USERDATA) w->userData = value;
  // Changes the style word alone: IsWindowVisible reads the separate visible flag, whatever
  // WS_VISIBLE says here.
  if (index == GWL_STYLE) w->style = DWORD(value);
  if (index == GWL_EXSTYLE) w->exStyle = DWORD(value);
  return old;
}

}  // namespace pl
