// pelkmenu.exe: the Windows entry hands the module and the command line to the launcher.
#include "launcher/startup/pelkmenu_main.h"
#include "platform/win32/win32.h"

// The process ends here, with the worker threads (icon cache, usage list, supervision) that may
// still be running: returning would let the runtime destroy the globals they use under them.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int) {
  const UINT code = UINT(PelkMenuMain(w32::H<pl::HMODULE>(instance), w32::U(commandLine)));
#ifdef _WIN32_WCE
  ::TerminateProcess(::GetCurrentProcess(), code);
#endif
  ::ExitProcess(code);
}
