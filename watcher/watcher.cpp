// Event handling of the running watcher: rules applied to created and destroyed windows, every
// event relayed to the clients, and the control messages of other instances.
#include "watcher/watcher.h"

#include <cstdarg>
#include <new>

#include "common/programs.h"
#include "common/registry.h"
#include "common/strings.h"
#include "common/watcher_variants.h"
#include "watcher/rules.h"

namespace watcher {

namespace {

unsigned Hex(pl::HWND w) { return unsigned(reinterpret_cast<std::uintptr_t>(w)); }

WatchedWindow* TrackedAt(const CLPA& tracked, std::uint32_t i) {
  return tracked.PointerAt<WatchedWindow>(i);
}

}  // namespace

EventCodes ChooseEventCodes(int osMajorVersion) {
  if (osMajorVersion == 5) return {6, 7, 8, 9};
  return {1, 2, 4, 6};
}

void Watcher::Log(const char16_t* format, ...) {
  if (!logPath[0]) return;
  va_list args;
  va_start(args, format);
  watcher::AppendLogV(logPath, format, args);
  va_end(args);
}

void Watcher::NotifyTwin() {
  pl::DWORD twin = 0;
  RegReadDword(pl::HKEY_CURRENT_USER, u"Software\\pelk\\schema", u"twin", &twin);
  if (twin) pl::PostMessageW(reinterpret_cast<pl::HWND>(std::uintptr_t(twin)), kMsgTwin, 0, 0);
}

std::uint32_t Watcher::TrackedPosition(pl::HWND w) const {
  for (std::uint32_t i = 0; i < tracked.count; ++i)
    if (TrackedAt(tracked, i)->window == w) return i + 1;
  return 0;
}

void Watcher::ForgetTracked() {
  for (std::uint32_t i = 0; i < tracked.count; ++i) delete TrackedAt(tracked, i);
  tracked.Free();
}

void Watcher::OnEvent(pl::UINT code, pl::HWND w) {
  if (w == window) return;
  char16_t title[90] = u"", className[90] = u"";  // stay empty for a window already gone
  pl::GetWindowTextW(w, title, 90);
  pl::GetClassNameW(w, className, 90);
  for (std::uint32_t i = 0; i < clients.count; ++i)
    pl::PostMessageW(clients.PointerAt<pl::HWND__>(i), kMsgEvent, code,
                     reinterpret_cast<pl::LPARAM>(w));
  if (!watching) return;
  if (code == codes.created) {
    Log(u"Created %x %x %s:%s\n", code, Hex(w), title, className);
    DoCreate(w);
  } else if (code == codes.destroyed) {
    Log(u"Destroyed %x %x %s:%s\n", code, Hex(w), title, className);
    DoDestroy(w);
  } else if (code == codes.activated) {
    Log(u"Activated %x %x %s:%s\n", code, Hex(w), title, className);
  } else if (code == codes.titleChanged) {
    Log(u"Title changed %x %x %s:%s\n", code, Hex(w), title, className);
  } else {
    Log(u"Unknown %x %x %s:%s\n", code, Hex(w), title, className);
  }
}

void Watcher::DoCreate(pl::HWND w) {
  std::uint32_t found = TrackedPosition(w);
  Log(u"DoCreate %x find result %d\n", Hex(w), found);
  if (found) return;
  // One look at the window and its process serves every rule.
  WatchedWindow record;
  if (ReadWindowFacts(w, &record)) {
    for (std::uint32_t i = 0; i < rules.count; ++i)
      if (MatchFacts(rules.At(i), &record)) break;
  }
  Log(u"DoCreate %x setup result %d\n", Hex(w), record.matched);
  if (!record.matched) return;
  auto* item = new (std::nothrow) WatchedWindow(record);
  if (!item) return;
  if (!tracked.AddPointer(item)) {
    delete item;
    return;
  }
  Log(u"DoCreate %x item added %s:%s (%s:%s)\n", Hex(w), item->title, item->className,
      item->onCommand, item->offCommand);
  if (item->onlyOne) {
    for (std::uint32_t i = 0; i < tracked.count; ++i) {
      const WatchedWindow* other = TrackedAt(tracked, i);
      if (other->window != w && CompareNoCase(other->ruleText, item->ruleText) == 0) {
        Log(u"DoCreate onlyone rules!\n");
        return;
      }
    }
  }
  DoCommand(item->onCommand, item->onParameters);
}

void Watcher::DoDestroy(pl::HWND w) {
  std::uint32_t found = TrackedPosition(w);
  Log(u"DoDestroy find result %d\n", found);
  if (!found) return;
  WatchedWindow* item = TrackedAt(tracked, found - 1);
  std::uint32_t sibling = 0;
  if (item->onlyOne) {
    for (std::uint32_t i = 0; i < tracked.count && !sibling; ++i) {
      const WatchedWindow* other = TrackedAt(tracked, i);
      if (other != item && CompareNoCase(other->ruleText, item->ruleText) == 0) sibling = i + 1;
    }
  }
  Log(u"DoDestroy onlyone rules (%d)\n", sibling);
  if (!sibling) DoCommand(item->offCommand, item->offParameters);
  delete item;
  tracked.RemoveAt(found - 1);
}

void Watcher::DoCommand(const char16_t* command, const char16_t* parameters) {
  Log(u"DoCommand %s:%s\n", command, parameters);
  ShellStart(command, parameters, pl::SEE_MASK_FLAG_NO_UI);
}

pl::LRESULT Watcher::Handle(pl::HWND hwnd, pl::UINT msg, pl::WPARAM wParam, pl::LPARAM lParam) {
  switch (msg) {
    case kMsgEvent:
      OnEvent(pl::UINT(wParam), reinterpret_cast<pl::HWND>(lParam));
      return 0;
    case kMsgStop:
      watching = 0;
      pl::SetWindowTextW(hwnd, kTitleStopped);
      Log(u"Stop watch request\n");
      return 0;
    case kMsgStart:
      watching = 1;
      pl::SetWindowTextW(hwnd, kTitleWatching);
      Log(u"Start watch request\n");
      return 0;
    case kMsgAddClient: {
      bool known = false;
      for (std::uint32_t i = 0; i < clients.count && !known; ++i) known = clients.items[i] == wParam;
      if (!known) clients.Add(wParam);
      Log(u"Add request %x\n", unsigned(wParam));
      return 0;
    }
    case kMsgRemoveClient:
      for (std::uint32_t i = clients.count; i-- > 0;)
        if (clients.items[i] == wParam) clients.RemoveAt(i);
      Log(u"Remove request %x\n", unsigned(wParam));
      return 0;
    case kMsgUnload:
    case pl::WM_CLOSE:
      NotifyTwin();
      pl::PostQuitMessage(0);
      return 0;
    case kMsgReload:
      ForgetTracked();
      rules.Clear();
      LoadRules(&rules, rulesPath);
      return 0;
    case pl::WM_CREATE:
      window = hwnd;
      pl::SetWindowTextW(hwnd, watching ? kTitleWatching : kTitleStopped);
      NotifyTwin();
      return 0;
    case pl::WM_COMMAND:
      if ((wParam & 0xFFFF) != 1) break;
      pl::PostQuitMessage(0);
      return 0;
    case pl::WM_PAINT: {
      pl::PAINTSTRUCT ps;
      pl::BeginPaint(hwnd, &ps);
      pl::EndPaint(hwnd, &ps);
      return 0;
    }
    case pl::WM_DESTROY:
    case pl::WM_ACTIVATE:
    case pl::WM_SETTINGCHANGE:
      return 0;
  }
  return pl::DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace watcher
