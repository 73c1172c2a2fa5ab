// The desktop platform's own top-level windows, which a device does not have: Wine's
// notification area, its input-method and other hidden helper windows, open popup menus. The
// desktop backend leaves them out of every window walk, so that none is ever a task.
#pragma once

// True for the class name of one of those windows (class names as the platform reports them).
bool IsPlatformWindowClass(const char16_t* className);
