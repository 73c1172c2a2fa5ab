// What the window-event library (window_events_desktop.dll, loaded into every GUI process by
// global hooks) tells the watcher's event sink, a message-only window in the watcher's process.
// Each event is posted while it happens, in the thread it happens in, so the sink's queue holds
// the events of all processes in the order they occurred, however busy the watcher is.
#pragma once
#include <windows.h>

namespace window_events {

constexpr wchar_t kSinkClass[] = L"PelkWindowEventSink";

// Posted to the sink: message kMessage + kind, wParam the top-level window, lParam 0.
constexpr UINT kMessage = WM_APP + 0x3A0;
enum Kind : UINT { kShown, kDestroyed, kActivated, kRetitled, kKinds };

// The hook procedures the library exports, by name.
constexpr char kCbtProc[] = "WindowEventsCbt";
constexpr char kCallRetProc[] = "WindowEventsCallRet";

}  // namespace window_events
