// The shell: application aliases (":PELKMENU" and the like), ShellExecuteEx, and the common
// controls initialisation.
#pragma once
#include "platform/types.h"

namespace pl {

// The record handed to the shell with an alias: six 32-bit words on the device
// (0, window class, command line, 0, flags, 0).
struct APPALIASRECORD {
  DWORD reserved0;
  const char16_t* windowClass;
  const char16_t* commandLine;
  DWORD reserved3;
  DWORD flags;
  DWORD reserved5;
};

// Registers alias (for example ":PELKMENU") so that shortcut files and ShellExecuteEx can
// name the program by it. On the desktop the alias is kept in HKCU "Software\pelk\aliases"
// (value name: the alias, data: the command line) and ShellExecuteExW starts that program
// for a file that begins with ":".
BOOL RegisterApplicationAlias(const char16_t* alias, DWORD mask, const APPALIASRECORD* record);

constexpr DWORD SEE_MASK_NOCLOSEPROCESS = 0x00000040;
constexpr DWORD SEE_MASK_FLAG_NO_UI = 0x00000400;

// The device's 60-byte block, by field.
struct SHELLEXECUTEINFOW {
  DWORD cbSize;
  DWORD fMask;
  HWND hwnd;
  const char16_t* lpVerb;
  const char16_t* lpFile;
  const char16_t* lpParameters;
  const char16_t* lpDirectory;
  int nShow;
  HMODULE hInstApp;
  HANDLE hProcess;  // set with SEE_MASK_NOCLOSEPROCESS; the caller closes it (CloseHandle)
};

BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info);

constexpr DWORD ICC_LISTVIEW_CLASSES = 0x00000001;
constexpr DWORD ICC_BAR_CLASSES = 0x00000004;
constexpr DWORD ICC_TAB_CLASSES = 0x00000008;

struct INITCOMMONCONTROLSEX {
  DWORD dwSize;
  DWORD dwICC;
};

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init);

}  // namespace pl
