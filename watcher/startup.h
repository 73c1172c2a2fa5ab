// The watcher program from start to end: its command line, the taskbar hook, the hidden window
// and the message loop.
#pragma once
#include "platform/types.h"
#include "watcher/watcher.h"
#include "watcher/watcher_main.h"

namespace watcher {

// The command line's steps in order. True when this start goes on to become the watcher;
// otherwise the program ends with *exitCode.
bool RunCommandLine(Watcher* watcher, const char16_t* commandLine, int* exitCode);

// Start-up steps after the command line: finds the taskbar, hooks it, reads the rules and
// creates the watcher window. False (with the reason logged) when the program has to end.
bool StartWatching(Watcher* watcher);

// The end: drops the tracked windows and rules, takes the hook off the taskbar, frees the
// clients.
void StopWatching(Watcher* watcher);

// The procedure put on the taskbar: window events (kTaskbarEvent) go to the watcher window as
// 1524, and every message goes on to the taskbar's previous procedure.
pl::LRESULT PELK_WINAPI TaskbarHook(pl::HWND hwnd, pl::UINT msg, pl::WPARAM wParam,
                                    pl::LPARAM lParam);

}  // namespace watcher
