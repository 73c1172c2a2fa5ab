// Entry of pelksw, the window watcher: everything it does is in watcher/.
#include "watcher/watcher_main.h"  // before <windows.h>, whose macros share names with the seam's

#include "platform/win32/win32.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int) {
  return watcher::WatcherMain(w32::H<pl::HMODULE>(instance), w32::U(commandLine));
}
