// pelkmenu.exe: the Windows entry hands the module and the command line to the launcher.
#include "launcher/startup/pelkmenu_main.h"
#include "platform/win32/win32.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int) {
  return PelkMenuMain(w32::H<pl::HMODULE>(instance), w32::U(commandLine));
}
