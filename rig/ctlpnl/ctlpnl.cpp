// Stand-in for the device's control panel program "\Windows\ctlpnl.exe": it opens no applet
// but tells the stand-in shell how it was started, "ctlpnl <file>,<index>".
#include <windows.h>

#include "rig/device_log_request.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  wchar_t line[300] = L"ctlpnl ";
  lstrcpynW(line + 7, commandLine ? commandLine : L"", 290);
  return rig::LogDeviceRequest(line) ? 0 : 1;
}
