// Files and folders: attributes, listing, opening, reading, writing, deleting, moving and
// making folders. Paths are device paths ("\Windows\x.txt"). Handles are closed with
// pl::CloseHandle (platform/sync.h).
#pragma once
#include "platform/types.h"

namespace pl {

constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;
constexpr DWORD FILE_SHARE_READ = 0x1;
constexpr DWORD FILE_SHARE_WRITE = 0x2;
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD FILE_BEGIN = 0;
constexpr DWORD FILE_CURRENT = 1;
constexpr DWORD FILE_END = 2;
constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFF;

// One entry of a listing (the fields of the Win32 record that the programs read).
struct WIN32_FIND_DATAW {
  DWORD dwFileAttributes;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  char16_t cFileName[260];
};

// INVALID_FILE_ATTRIBUTES when the path does not exist.
DWORD GetFileAttributesW(const char16_t* path);
BOOL SetFileAttributesW(const char16_t* path, DWORD attributes);

// Pattern: a folder followed by "\" and a name with "*" and "?" ("\Windows\*.*"), or a path.
// INVALID_HANDLE_VALUE (last error set) when nothing matches or the folder is missing.
HANDLE FindFirstFileW(const char16_t* pattern, WIN32_FIND_DATAW* data);
BOOL FindNextFileW(HANDLE find, WIN32_FIND_DATAW* data);
BOOL FindClose(HANDLE find);

// security and templateFile are always null here. INVALID_HANDLE_VALUE (last error set) on
// failure: ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED (a read-only file
// opened for writing, a folder), ERROR_SHARING_VIOLATION (a file locked by another program),
// ERROR_FILE_EXISTS (CREATE_NEW of an existing file).
HANDLE CreateFileW(const char16_t* path, DWORD access, DWORD share, void* security,
                   DWORD disposition, DWORD flags, HANDLE templateFile);
// overlapped is always null here.
BOOL ReadFile(HANDLE file, void* buffer, DWORD bytes, DWORD* bytesRead, void* overlapped);
BOOL WriteFile(HANDLE file, const void* buffer, DWORD bytes, DWORD* bytesWritten,
               void* overlapped);
// The new position's low 32 bits, INVALID_SET_FILE_POINTER on failure.
DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method);
// Size of an open file: low 32 bits, high 32 bits into sizeHigh when given.
DWORD GetFileSize(HANDLE file, DWORD* sizeHigh);

BOOL DeleteFileW(const char16_t* path);
BOOL MoveFileW(const char16_t* from, const char16_t* to);
BOOL CopyFileW(const char16_t* from, const char16_t* to, BOOL failIfExists);
// security is always null here.
BOOL CreateDirectoryW(const char16_t* path, void* security);
BOOL RemoveDirectoryW(const char16_t* path);

}  // namespace pl
