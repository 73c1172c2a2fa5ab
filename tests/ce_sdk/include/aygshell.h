// A CE SDK's <aygshell.h>, as much of it as the device files use (see windows.h here).
#pragma once

#define SHRG_RETURNCMD 0x00000001
#define SHRG_NOANIMATION 0x00000010
#define GN_CONTEXTMENU 1000

extern "C" {

typedef struct tagSHRGI {
  DWORD cbSize;
  HWND hwndClient;
  POINT ptDown;
  DWORD dwFlags;
} SHRGINFO, *PSHRGINFO;

DWORD WINAPI SHRecognizeGesture(SHRGINFO* shrg);
HBITMAP WINAPI SHLoadDIBitmap(LPCTSTR szFileName);

}  // extern "C"
