// The device-only calls and records the backend's *_ce.cpp twins use, declared from their
// documented signatures; a desktop <windows.h> has none of them. Device builds only.
#pragma once
#ifdef _WIN32_WCE

#include "platform/win32/win32.h"

#include <shlobj.h>

// <shlobj.h> maps this name onto a desktop W variant; the device exports the plain name.
#undef SHGetSpecialFolderPath

#ifndef GWL_WNDPROC
#define GWL_WNDPROC (-4)  // a window's procedure (desktop 64-bit headers only know GWLP_WNDPROC)
#endif

extern "C" {

// Tap-and-hold: the gesture's point in client coordinates; flags SHRG_RETURNCMD and friends.
struct SHRGINFO {
  DWORD cbSize;
  HWND hwndClient;
  POINT ptDown;
  DWORD dwFlags;
};

// Follows the pen from ptDown; GN_CONTEXTMENU (1000) when it is held there, else 0.
DWORD WINAPI SHRecognizeGesture(SHRGINFO* info);

// The main and backup batteries; 255 / 0xFFFFFFFF where the device cannot tell.
struct SYSTEM_POWER_STATUS_EX {
  BYTE ACLineStatus;
  BYTE BatteryFlag;
  BYTE BatteryLifePercent;
  BYTE Reserved1;
  DWORD BatteryLifeTime;
  DWORD BatteryFullLifeTime;
  BYTE Reserved2;
  BYTE BackupBatteryFlag;
  BYTE BackupBatteryLifePercent;
  BYTE Reserved3;
  DWORD BackupBatteryLifeTime;
  DWORD BackupBatteryFullLifeTime;
};

// Reads the power status; fUpdate asks the driver for a fresh reading instead of the cache.
BOOL WINAPI GetSystemPowerStatusEx(SYSTEM_POWER_STATUS_EX* status, BOOL fUpdate);

// Copies a shell folder's path (CSIDL_*) into path, MAX_PATH characters; creates it on request.
BOOL WINAPI SHGetSpecialFolderPath(HWND owner, LPWSTR path, int csidl, BOOL create);

// Draws a bitmap (or the bitmap of a device context) stretched, leaving the key colour out.
BOOL WINAPI TransparentImage(HDC dest, LONG x, LONG y, LONG cx, LONG cy, HANDLE source, LONG sx,
                             LONG sy, LONG sw, LONG sh, COLORREF transparent);

// Loads a ".bmp" file as a bitmap (null when it cannot).
HBITMAP WINAPI SHLoadDIBitmap(LPCWSTR file);

// Ends a Toolhelp snapshot (on the device a snapshot is not closed with CloseHandle).
BOOL WINAPI CloseToolhelp32Snapshot(HANDLE snapshot);

// The six-word record of an application alias: 0, window class, command line, 0, flags, 0.
struct SHAPPALIASRECORD {
  DWORD reserved0;
  LPCWSTR windowClass;
  LPCWSTR commandLine;
  DWORD reserved3;
  DWORD flags;
  DWORD reserved5;
};

// The shell library's application-alias registration: the alias (":NAME"), the mask of the
// record's fields that are set (31: all), and the record.
BOOL WINAPI SHRegisterApplicationAlias(LPCWSTR alias, DWORD mask, const SHAPPALIASRECORD* record);

// The kernel's switch that lets the calling thread reach every process (returns the old state).
BOOL WINAPI SetKMode(BOOL on);

// The shell library's test whether the second window already stands for the application of the
// first one.
BOOL WINAPI SameApplication(HWND first, HWND second);

// Keyboard: characters with their shift states for a window (-1: the one with the focus).
BOOL WINAPI PostKeybdMessage(HWND window, UINT vKey, UINT keyStateFlags, UINT characters,
                             UINT* shiftStates, UINT* characterBuffer);

// The kernel's controls (IOCTL_HAL_REBOOT resets the device) and the hard-reset flag.
BOOL WINAPI KernelIoControl(DWORD code, LPVOID in, DWORD inSize, LPVOID out, DWORD outSize,
                            LPDWORD bytesReturned);
void WINAPI SetCleanRebootFlag(void);

// The input panel (SPI_GETSIPINFO 225, SPI_SETSIPINFO 224) and full-screen windows.
#ifndef SPI_SETSIPINFO
struct SIPINFO {
  DWORD cbSize;
  DWORD fdwFlags;
  RECT rcVisibleDesktop;
  RECT rcSipRect;
  DWORD dwImDataSize;
  void* pvImData;
};
#endif
BOOL WINAPI SHSipInfo(UINT action, UINT param, PVOID info, UINT winIni);
BOOL WINAPI SHFullScreen(HWND window, DWORD state);

// Databases of the object store.
#ifndef CEDB_SEEK_BEGINNING
typedef DWORD CEOID;
typedef DWORD CEPROPID;
struct CEGUID {
  DWORD Data1;
  DWORD Data2;
  DWORD Data3;
  DWORD Data4;
};
typedef struct _CENOTIFYREQUEST CENOTIFYREQUEST;
#endif
HANDLE WINAPI CeOpenDatabaseEx(CEGUID* volume, CEOID* oid, LPWSTR name, CEPROPID sortProperty,
                               DWORD flags, CENOTIFYREQUEST* request);
CEOID WINAPI CeSeekDatabase(HANDLE database, DWORD seekType, DWORD value, LPDWORD index);
BOOL WINAPI CeDeleteRecord(HANDLE database, CEOID record);

// A library's function by its wide name.
FARPROC WINAPI GetProcAddressW(HMODULE module, LPCWSTR name);

}  // extern "C"

static_assert(sizeof(void*) != 4 || sizeof(SHRGINFO) == 20, "SHRGINFO is 20 bytes on the device");
static_assert(sizeof(void*) != 4 || sizeof(SHAPPALIASRECORD) == 24, "six 32-bit words");
static_assert(sizeof(SYSTEM_POWER_STATUS_EX) == 24, "SYSTEM_POWER_STATUS_EX layout");
static_assert(sizeof(void*) != 4 || sizeof(SIPINFO) == 48, "SIPINFO is 48 bytes on the device");

#endif  // _WIN32_WCE
