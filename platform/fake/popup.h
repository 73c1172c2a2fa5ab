// Test set-up of fake popup menus. Each TrackPopupMenuEx brings its owner to the foreground and
// takes the next scripted choice (none left: cancelled). With owner drawing on, tracking first
// sends WM_MEASUREITEM and then WM_DRAWITEM (unselected, whole entry) for every owner-drawn entry
// to the owner window, the entries stacked from (0, 0) at their measured sizes.
//
// Effect log lines:
//   TrackPopupMenuEx <x>,<y> flags=0x<hex> [<entry>|<entry>|...]   entries: text, "-" for a separator
//   DestroyMenu <n>
#pragma once
#include <functional>
#include <string>

#include "platform/types.h"

namespace fake {

// The next tracking returns the entry whose text is label (0 when there is none).
void ChoosePopupLabel(const std::u16string& label);
// The next tracking returns this id as it stands (0 = cancel).
void ChoosePopupId(pl::UINT id);
void DrawPopupsOnTrack(bool on);
// Called while a popup is tracked, before its choice is returned: what arrives while the menu
// is open (a message another program sends, say). A WM_CANCELMODE sent to the owner meanwhile
// cancels the tracking (it returns 0).
void WhileTracking(std::function<void()> hook);

// While set, GetMenuItemInfoW fails.
void FailMenuItemInfo(bool fail);

// Menus created and not yet destroyed.
int LiveMenus();

}  // namespace fake
