// The device's side of the backend (Windows Mobile, CE 5.x): the device-only calls and records
// the *_ce.cpp twins use. Device builds only; win32.h brings it in wherever _WIN32_WCE is
// defined. The device exports the shell's ShellExecuteEx, Shell_NotifyIcon and SHGetFileInfo
// under their plain names only, so the shared files call them by those names (a desktop's
// UNICODE headers map them onto the W calls).
//
// A device build links coredll (kernel, windows, GDI, the shell's ShellExecuteEx,
// Shell_NotifyIcon, SHGetFileInfo and SHGetSpecialFolderPath), aygshell (SHRecognizeGesture,
// SHLoadDIBitmap), toolhelp (process snapshots), commctrl (InitCommonControlsEx), ole32 and,
// with the SDK's compiler, corelibc (cmake/wince.cmake). The test command checks every import
// and run-time name against the lists of what these libraries export (scripts/ce_check.sh).
//
// With a CE SDK its own headers declare these calls and records. The test command's syntax pass
// compiles the device files against the mingw-w64 headers instead, which lack them (and whose
// Toolhelp records are the desktop's), so there they are declared here from their documented
// signatures; only the mingw-w64 headers define __MINGW64_VERSION_MAJOR. The pass takes both
// sides: the SDK's through the stand-in headers of tests/ce_sdk.
#pragma once
#ifdef _WIN32_WCE

#include "platform/win32/win32.h"

#include <shellapi.h>
#include <shlobj.h>

#include <cstddef>

#ifndef GWL_WNDPROC
#define GWL_WNDPROC (-4)  // a window's procedure (desktop 64-bit headers only know GWLP_WNDPROC)
#endif

#ifdef __MINGW64_VERSION_MAJOR

// <shlobj.h> maps this name onto a desktop W variant; the device exports the plain name.
#undef SHGetSpecialFolderPath

// The desktop <tlhelp32.h> stays out: its process record is not the device's.
#define _INC_TOOLHELP32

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

// The device's procedure lookup takes the export's name as wide text.
FARPROC WINAPI GetProcAddressW(HMODULE module, LPCWSTR name);

// Toolhelp on the device: one process of a snapshot, with the process's memory slot and access
// key after the program file name.
struct PROCESSENTRY32 {
  DWORD dwSize;
  DWORD cntUsage;
  DWORD th32ProcessID;
  DWORD th32DefaultHeapID;
  DWORD th32ModuleID;
  DWORD cntThreads;
  DWORD th32ParentProcessID;
  LONG pcPriClassBase;
  DWORD dwFlags;
  WCHAR szExeFile[MAX_PATH];
  DWORD th32MemoryBase;
  DWORD th32AccessKey;
};

HANDLE WINAPI CreateToolhelp32Snapshot(DWORD flags, DWORD processId);
BOOL WINAPI Process32First(HANDLE snapshot, PROCESSENTRY32* entry);
BOOL WINAPI Process32Next(HANDLE snapshot, PROCESSENTRY32* entry);

// Ends a Toolhelp snapshot (on the device a snapshot is not closed with CloseHandle).
BOOL WINAPI CloseToolhelp32Snapshot(HANDLE snapshot);

// Keyboard: characters with their shift states for a window (-1: the one with the focus).
BOOL WINAPI PostKeybdMessage(HWND window, UINT vKey, UINT keyStateFlags, UINT characters,
                             UINT* shiftStates, UINT* characterBuffer);

// The input panel (SPI_GETSIPINFO 225, SPI_SETSIPINFO 224) and full-screen windows.
struct SIPINFO {
  DWORD cbSize;
  DWORD fdwFlags;
  RECT rcVisibleDesktop;
  RECT rcSipRect;
  DWORD dwImDataSize;
  void* pvImData;
};
BOOL WINAPI SHSipInfo(UINT action, UINT param, PVOID info, UINT winIni);
BOOL WINAPI SHFullScreen(HWND window, DWORD state);

// Replaces the file destination by the file source in one step (the source's name is gone).
BOOL WINAPI DeleteAndRenameFile(LPCWSTR destination, LPCWSTR source);

// The object store's databases (the call log "clog.db").
typedef DWORD CEOID;
typedef DWORD CEPROPID;
struct CEGUID {
  DWORD Data1;
  DWORD Data2;
  DWORD Data3;
  DWORD Data4;
};
// The object store itself: every bit of the volume id set.
#define CREATE_SYSTEMGUID(pguid) (memset((pguid), 0xFF, sizeof(CEGUID)))
#define CEDB_AUTOINCREMENT 0x00000001
#define CEVT_LPWSTR 31
struct CEBLOB {
  DWORD dwCount;
  LPBYTE lpb;
};
union CEVALUNION {
  short iVal;
  USHORT uiVal;
  long lVal;
  ULONG ulVal;
  FILETIME filetime;
  LPWSTR lpwstr;
  CEBLOB blob;
  BOOL boolVal;
  double dblVal;
};
struct CEPROPVAL {
  CEPROPID propid;  // identifier in the high word, type in the low word
  WORD wLenData;
  WORD wFlags;
  CEVALUNION val;
};
// Only whether the call succeeds is used; the record is given room for any object's kind.
struct CEOIDINFO {
  WORD wObjType;
  BYTE info[600];
};
HANDLE WINAPI CeOpenDatabaseEx(CEGUID* volume, CEOID* oid, LPWSTR name, CEPROPID sortProperty,
                               DWORD flags, void* notify);
BOOL WINAPI CeOidGetInfo(CEOID oid, CEOIDINFO* info);
CEOID WINAPI CeReadRecordPropsEx(HANDLE database, DWORD flags, LPWORD propertyCount,
                                 CEPROPID* properties, LPBYTE* buffer, LPDWORD bufferSize,
                                 HANDLE heap);
CEOID WINAPI CeSeekDatabase(HANDLE database, DWORD seekType, DWORD value, LPDWORD index);
BOOL WINAPI CeDeleteRecord(HANDLE database, CEOID record);

}  // extern "C"

#else

#include <aygshell.h>
#include <tlhelp32.h>
#include <windbase.h>

#endif  // __MINGW64_VERSION_MAJOR

// The kernel's switch that lets the calling thread reach every process; returns the old state.
// Not every SDK's headers declare it, so it is declared on both sides (where an SDK does, this
// is the same declaration). The same holds for the kernel's reset control and the hard-reset
// flag (IOCTL_HAL_REBOOT resets the device).
extern "C" BOOL WINAPI SetKMode(BOOL on);
extern "C" BOOL WINAPI KernelIoControl(DWORD code, LPVOID in, DWORD inSize, LPVOID out,
                                       DWORD outSize, LPDWORD bytesReturned);
extern "C" void WINAPI SetCleanRebootFlag(void);

static_assert(sizeof(void*) != 4 || sizeof(SHRGINFO) == 20, "SHRGINFO is 20 bytes on the device");
static_assert(sizeof(SYSTEM_POWER_STATUS_EX) == 24, "SYSTEM_POWER_STATUS_EX layout");
static_assert(sizeof(PROCESSENTRY32) == 564, "the device's process record is 564 bytes");
static_assert(offsetof(PROCESSENTRY32, szExeFile) == 36 &&
                  offsetof(PROCESSENTRY32, th32AccessKey) == 560,
              "the program file name sits between the nine words and the memory base");
static_assert(sizeof(void*) != 4 || sizeof(SIPINFO) == 48, "SIPINFO is 48 bytes on the device");

// Point-to-point message queues and the power manager's notifications into them: a CE SDK
// declares them in <msgqueue.h> and <pm.h>; the mingw-w64 headers have neither.
#ifdef __MINGW64_VERSION_MAJOR
extern "C" {
struct MSGQUEUEOPTIONS {
  DWORD dwSize;
  DWORD dwFlags;
  DWORD dwMaxMessages;
  DWORD cbMaxMessage;
  BOOL bReadAccess;
};
HANDLE WINAPI CreateMsgQueue(LPCWSTR name, MSGQUEUEOPTIONS* options);
BOOL WINAPI ReadMsgQueue(HANDLE queue, LPVOID buffer, DWORD size, LPDWORD bytesRead,
                         DWORD timeoutMs, DWORD* flags);
BOOL WINAPI CloseMsgQueue(HANDLE queue);
HANDLE WINAPI RequestPowerNotifications(HANDLE queue, DWORD flags);
DWORD WINAPI StopPowerNotifications(HANDLE notifications);
}  // extern "C"
static_assert(sizeof(MSGQUEUEOPTIONS) == 20, "MSGQUEUEOPTIONS is 20 bytes");
#else
#include <msgqueue.h>
#include <pm.h>
#endif

#endif  // _WIN32_WCE
