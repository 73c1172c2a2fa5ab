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

// sipapi.h, which aygshell.h brings in
#define SPI_SETSIPINFO 224
#define SPI_GETSIPINFO 225
#define SIPF_ON 0x00000001
typedef struct tagSIPINFO {
  DWORD cbSize;
  DWORD fdwFlags;
  RECT rcVisibleDesktop;
  RECT rcSipRect;
  DWORD dwImDataSize;
  void* pvImData;
} SIPINFO;
BOOL WINAPI SHSipInfo(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni);

#define SHFS_SHOWTASKBAR 0x0001
#define SHFS_HIDETASKBAR 0x0002
#define SHFS_HIDESTARTICON 0x0020
BOOL WINAPI SHFullScreen(HWND hwndRequester, DWORD dwState);

}  // extern "C"
