// The special menus filled from lists rather than files: the call log ("#VIEWCLOG") and the
// control panel ("#CONTROLPANEL"); the favourites ("#TOP") are in launcher/usage. All start
// with the return item rule below.
#pragma once

// True unless lastMenuName begins with ownName (without regard to case): a special menu shown
// directly has no "..", one opened from another menu leads back to it.
bool WantsReturnItem(const char16_t* ownName);
// Adds the ".." item leading back to lastMenuName.
void AddReturnItem();

// Each empties menuItems and fills it; returns the number of items.
int BuildCallLogMenu();
int BuildControlPanelMenu();
