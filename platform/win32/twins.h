// The small pieces that differ between a desktop and the device inside otherwise shared backend
// files: each is defined once in the service's *_desktop.cpp and once in its *_ce.cpp. A device
// build takes every backend file but the *_desktop.cpp.
#pragma once
#include <string>

#include "platform/win32/win32.h"

namespace w32 {

// A device path ("\Windows\x") as this platform's file and shell calls take it (device_paths).
std::wstring PlatformPath(const char16_t* devicePath);

// What ShellExecuteEx is handed for `file` and `parameters` (either may be null): the program and
// its arguments, with an alias (":NAME") resolved where the platform has no alias service.
// False for an alias that is not registered (shell).
bool ExpandAlias(const char16_t* file, const char16_t* parameters, std::wstring* program,
                 std::wstring* arguments);

// An alias's command line split into the program (quoted, or up to the first blank) and the rest
// (shell).
void SplitCommandLine(const std::wstring& line, std::wstring* program, std::wstring* rest);

// The show command a started program gets from ShellExecuteEx for the caller's `nShow`: a
// device shows a started program whatever the field holds, a desktop hides it for 0 (SW_HIDE),
// so there 0 means SW_SHOWNORMAL (shell).
int StartedShowCommand(int nShow);

// The start-up record CreateProcessW is given: blank, filled in, on a desktop; none on the device
// (system).
STARTUPINFOW* StartupInfo(STARTUPINFOW* blank);

// True for a top-level popup that stands in for a child of another process's window: it never
// takes the activation and is placed in that window's client coordinates (window; desktop only).
bool IsStandInChild(HWND hwnd);

// The device's desktop window: the stand-in shell's Today window on a desktop (the platform's
// own desktop window while no shell runs); the desktop window itself on the device (window).
HWND DesktopWindow();

// True for one of a desktop platform's own top-level windows, which a device does not have and
// which every window walk skips (window; never on the device).
bool IsPlatformWindow(HWND hwnd);

// PostMessageW, save that a desktop refuses to post WM_HELP: there it is sent, with the help
// record a desktop's WM_HELP carries, and given up after two seconds (window; the device posts
// it).
BOOL PostWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// ShowWindow(SW_HIDE): on a desktop a hidden active window keeps the activation instead of
// handing it to the window below (window; the device hides as asked).
BOOL HideWindow(HWND hwnd);

// A key event the device handles itself and a desktop cannot pass on as a key: the power button
// becomes a "poweroff" request to the stand-in shell on its release. True when the event was
// taken here (keyboard; desktop only, the device takes none).
bool TakeDeviceKey(BYTE key, DWORD flags);

}  // namespace w32
