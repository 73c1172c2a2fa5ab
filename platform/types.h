// Types and constants of the platform seam, defined from the numbers the programs rely on.
// Portable code uses these; only platform/win32/ maps them onto <windows.h>.
#pragma once
#include <cstddef>
#include <cstdint>

// The calling convention of every function Windows calls or exports: its callbacks (window
// procedures, thread starts, timers, window enumeration) and the functions looked up in its
// libraries. At 32 bits on x86 the callee pops its arguments (stdcall), and a function of the
// other convention leaves the caller's stack off by their bytes; elsewhere there is only one.
#if defined(__i386__) || defined(_M_IX86)
#define PELK_WINAPI __attribute__((__stdcall__))
#else
#define PELK_WINAPI
#endif

namespace pl {

// Opaque handles: distinct pointer types so that a window cannot be passed as a bitmap.
#define PELK_HANDLE(name) struct name##__; using name = name##__*
PELK_HANDLE(HWND);
PELK_HANDLE(HDC);
PELK_HANDLE(HBITMAP);
PELK_HANDLE(HFONT);
PELK_HANDLE(HICON);
PELK_HANDLE(HMENU);
PELK_HANDLE(HMODULE);
PELK_HANDLE(HKEY);
PELK_HANDLE(HANDLE);
PELK_HANDLE(HBRUSH);
PELK_HANDLE(HPEN);
PELK_HANDLE(HGDIOBJ);
#undef PELK_HANDLE

using BOOL = int;
using UINT = std::uint32_t;
using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using BYTE = std::uint8_t;
using LONG = std::int32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = std::uint32_t;  // 0x00BBGGRR
using WCHAR = char16_t;

struct RECT { LONG left, top, right, bottom; };
struct POINT { LONG x, y; };
struct SIZE { LONG cx, cy; };

constexpr COLORREF RGB(unsigned r, unsigned g, unsigned b) {
  return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

// Predefined registry roots, by their Win32 numbers.
inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(std::uintptr_t(0x80000000));
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(std::uintptr_t(0x80000001));
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(std::uintptr_t(0x80000002));

constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_NO_MORE_FILES = 18;
constexpr DWORD ERROR_SHARING_VIOLATION = 32;
constexpr DWORD ERROR_FILE_EXISTS = 80;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_DIR_NOT_EMPTY = 145;
constexpr DWORD ERROR_BAD_PATHNAME = 161;
constexpr DWORD ERROR_MORE_DATA = 234;
constexpr DWORD ERROR_NO_MORE_ITEMS = 259;
constexpr DWORD ERROR_ALREADY_EXISTS = 183;

constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x2;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_TEMPORARY = 0x100;

constexpr UINT MB_OK = 0x0;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_SETFOREGROUND = 0x10000;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

constexpr DWORD SRCCOPY = 0xCC0020;

// Returned by CreateFileW and FindFirstFileW on failure.
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(~std::uintptr_t(0));

}  // namespace pl
