// How other programs talk to the running watcher: its window class, the titles that tell
// whether it applies its rules, and the messages of both directions. The watcher and the
// launcher's link to it both speak this.
#pragma once
#include "platform/types.h"

namespace watcher {

inline constexpr char16_t kWatcherClass[] = u"PELKSWATCH_CLASS";
inline constexpr char16_t kTitleWatching[] = u"w";  // rules are applied
inline constexpr char16_t kTitleStopped[] = u"s";   // rule handling is suspended

constexpr pl::UINT kMsgTwin = 1224;          // to the twin window: the watcher starts or stops
constexpr pl::UINT kMsgStop = 1225;          // suspend rule handling
constexpr pl::UINT kMsgStart = 1226;         // resume rule handling
constexpr pl::UINT kMsgAddClient = 1227;     // wParam: a window that wants every event
constexpr pl::UINT kMsgRemoveClient = 1228;  // wParam: that window again
constexpr pl::UINT kMsgEvent = 1524;         // wParam event code, lParam the window
constexpr pl::UINT kMsgUnload = 1525;        // end the watcher
constexpr pl::UINT kMsgReload = 1526;        // read the rules again

}  // namespace watcher
