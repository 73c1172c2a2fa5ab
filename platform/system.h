// The program itself and its neighbours: module file name, system version, starting programs,
// message boxes, system colours and the tick counter. (Last error, CloseHandle, Sleep and waits
// are in platform/sync.h.)
#pragma once
#include "platform/types.h"

namespace pl {

struct OSVERSIONINFOW {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  char16_t szCSDVersion[128];
};

struct PROCESS_INFORMATION {
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId;
  DWORD dwThreadId;
};

constexpr DWORD STILL_ACTIVE = 259;

constexpr UINT MB_ICONHAND = 0x10;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_TOPMOST = 0x40000;

constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_MENU = 4;
constexpr int COLOR_MENUTEXT = 7;

// module null is the running program. Returns the length copied (cut to size - 1), 0 on failure.
DWORD GetModuleFileNameW(HMODULE module, char16_t* buffer, DWORD size);

BOOL GetVersionExW(OSVERSIONINFOW* info);

// processAttributes, threadAttributes, environment and startupInfo are always null here (the
// desktop backend supplies an empty STARTUPINFOW). On failure FALSE with the last error set.
BOOL CreateProcessW(const char16_t* application, char16_t* commandLine, void* processAttributes,
                    void* threadAttributes, BOOL inheritHandles, DWORD flags, void* environment,
                    const char16_t* currentDirectory, void* startupInfo,
                    PROCESS_INFORMATION* info);
BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode);

// Blocks until the box is closed; returns the button (IDOK, IDYES, IDNO, ...).
int MessageBoxW(HWND owner, const char16_t* text, const char16_t* caption, UINT type);

COLORREF GetSysColor(int index);

DWORD GetTickCount();

}  // namespace pl
