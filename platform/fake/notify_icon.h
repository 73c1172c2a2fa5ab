// Test inspection of fake notification icons.
//
// Effect log line:
//   Shell_NotifyIcon <add|modify|delete> size=<n> id=<n> flags=<n> callback=<n> icon=<icon name>
#pragma once
#include <string>

#include "platform/types.h"

namespace fake {

// Icon name (fake::IconName) the notification icon id shows, "" when there is none.
std::string NotifyIconShown(pl::UINT id);

}  // namespace fake
