// Test set-up and inspection of the fake file system. Device paths ("\Windows\x.txt") live as
// host files below fake::world().root and are matched without regard to case, as on the device.
// Attributes beyond file / folder (read-only, hidden, temporary) and locks are kept by the fake.
// Listings give entries in case-insensitive name order, with "." and ".." first for "*" and
// "*.*" in a folder other than the root.
//
// Effect log lines:
//   CreateFile <path> access=0x<hex> disposition=<n>     (only opens that succeed)
//   WriteFile <path> <bytes>
//   DeleteFile <path> / RemoveDirectory <path> / CreateDirectory <path>
//   MoveFile <from> <to> / CopyFile <from> <to>
//   SetFileAttributes <path> 0x<hex>
// Open files are kernel handles (platform/fake/handles.h): pl::CloseHandle closes and logs them.
#pragma once
#include <cstdint>
#include <string>

#include "platform/types.h"

namespace fake {

// Writes a device file with exactly these bytes, making its folders.
void PutFile(const char16_t* path, const std::string& bytes);
// The bytes of a device file ("" if it is missing).
std::string FileBytes(const char16_t* path);
bool FileExists(const char16_t* path);
// Makes a folder and its parents.
void MakeFolder(const char16_t* path);

// Extra attributes of a file or folder (FILE_ATTRIBUTE_READONLY, _HIDDEN, _TEMPORARY).
void SetAttributes(const char16_t* path, pl::DWORD attributes);
// While locked, the file cannot be opened at all (another program holds it without sharing).
void LockFile(const char16_t* path, bool locked = true);
// The size listings report for a file instead of its real one (for sizes beyond 4 GB).
void SetListedSize(const char16_t* path, std::uint64_t size);
// While full, every WriteFile of some bytes writes none and fails (ERROR_DISK_FULL).
void FillDisk(bool full = true);
// How many listings FindFirstFileW has started on an existing folder.
int ListingsStarted();

}  // namespace fake
