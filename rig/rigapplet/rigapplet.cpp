// Stand-in control panel applet library "rigapplet.cpl": one applet, "Rig settings", with the
// system's application icon.
#include <windows.h>

#include <cpl.h>

extern "C" __declspec(dllexport) LONG APIENTRY CPlApplet(HWND, UINT message, LPARAM lParam1,
                                                         LPARAM lParam2) {
  switch (message) {
    case CPL_INIT: return 1;
    case CPL_GETCOUNT: return 1;
    case CPL_NEWINQUIRE: {
      if (lParam1 != 0) return 1;
      NEWCPLINFOW* info = reinterpret_cast<NEWCPLINFOW*>(lParam2);
      info->dwSize = sizeof *info;
      info->hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
      lstrcpynW(info->szName, L"Rig settings", 32);
      lstrcpynW(info->szInfo, L"Settings of the stand-in device", 64);
      return 0;
    }
  }
  return 0;
}
