// What the window-event library (window_events_desktop.dll, loaded into every GUI process by
// global hooks) tells the watcher's event sink, a message-only window in the watcher's process.
// Each event is posted while it happens, in the thread it happens in, so the sink's queue holds
// the events of all processes in the order they occurred, however busy the watcher is.
#pragma once
#include <windows.h>

namespace window_events {

constexpr wchar_t kSinkClass[] = L"PelkWindowEventSink";

// Posted to the sink: message kMessage + kind, wParam the top-level window, lParam 0.
// kRetitling: the window is about to take a new title.
constexpr UINT kMessage = WM_APP + 0x3A0;
enum Kind : UINT { kShown, kDestroyed, kActivated, kRetitled, kRetitling, kKinds };

// The hooks of this bitness's library, and the procedures it exports for them, by name. Where a
// hook's library cannot be loaded into a process (one of the other bitness), this Wine ends the
// hook chain there, before any older hook of the same kind (measured): so each bitness hooks
// kinds of its own, and the two libraries never share a chain.
struct Hook {
  int type;
  const char* proc;
};
#ifdef _WIN64
constexpr Hook kHooks[] = {{WH_CBT, "WindowEventsCbt"}, {WH_CALLWNDPROCRET, "WindowEventsCallRet"}};
#else
constexpr Hook kHooks[] = {{WH_CALLWNDPROC, "WindowEventsCall"}};
#endif
constexpr int kHookCount = sizeof kHooks / sizeof kHooks[0];

// The entry that rundll32 calls with the watcher's process id to install the hooks of a library
// of the other bitness; it sets the event ReadyEventName(id) once they are in.
constexpr wchar_t kServeEntry[] = L"WindowEventsServe";
inline void ReadyEventName(DWORD watcher, wchar_t* name) {
  ::wsprintfW(name, L"PelkWindowEventsReady%lu", watcher);
}

}  // namespace window_events
