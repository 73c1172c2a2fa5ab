// Files and folders: the Win32 calls, with the seam's find record filled from Win32's.
#include "platform/files.h"

#include "platform/win32/win32.h"

namespace pl {
namespace {

// Carries over attributes, size and name; whatever else Win32 found, such as the file times, is
// dropped.
void Convert(const ::WIN32_FIND_DATAW& in, WIN32_FIND_DATAW* out) {
  out->dwFileAttributes = in.dwFileAttributes;
  out->nFileSizeHigh = in.nFileSizeHigh;
  out->nFileSizeLow = in.nFileSizeLow;
  // The copy takes the whole array, terminator included, so both arrays must have the same size:
  // 260 characters of 2 bytes are 520 bytes.
  static_assert(sizeof out->cFileName == sizeof in.cFileName, "names of 260 characters");
  memcpy(out->cFileName, in.cFileName, sizeof out->cFileName);
}

}  // namespace

DWORD GetFileAttributesW(const char16_t* path) { return ::GetFileAttributesW(w32::W(path)); }

BOOL SetFileAttributesW(const char16_t* path, DWORD attributes) {
  return ::SetFileAttributesW(w32::W(path), attributes);
}

HANDLE FindFirstFileW(const char16_t* pattern, WIN32_FIND_DATAW* data) {
  ::WIN32_FIND_DATAW found;
  ::HANDLE h = ::FindFirstFileW(w32::W(pattern), &found);
  // On failure the caller's record stays untouched, and INVALID_HANDLE_VALUE goes through the same
  // cast as a real handle instead of being turned into null.
  if (h != INVALID_HANDLE_VALUE) Convert(found, data);
  return w32::H<HANDLE>(h);
}

BOOL FindNextFileW(HANDLE find, WIN32_FIND_DATAW* data) {
  ::WIN32_FIND_DATAW found;
  // The end of the walk also comes back as FALSE, with the caller's record still holding the
  // previous entry.
  if (!::FindNextFileW(w32::H<::HANDLE>(find), &found)) return FALSE;
  Convert(found, data);
  return TRUE;
}

BOOL FindClose(HANDLE find) { return ::FindClose(w32::H<::HANDLE>(find)); }

// The two unnamed parameters, security attributes and template file, are ignored: Win32 gets null
// for both.
HANDLE CreateFileW(const char16_t* path, DWORD access, DWORD share, void*, DWORD disposition,
                   DWORD flags, HANDLE) {
  return w32::H<HANDLE>(
      ::CreateFileW(w32::W(path), access, share, nullptr, disposition, flags, nullptr));
}

BOOL ReadFile(HANDLE file, void* buffer, DWORD bytes, DWORD* bytesRead, void*) {
  ::DWORD got = 0;
  // Without an overlapped record Win32 needs somewhere to put the count, so a local takes it and
  // the caller may pass null. TRUE with a count of 0 means the end of the file.
  BOOL ok = ::ReadFile(w32::H<::HANDLE>(file), buffer, bytes, &got, nullptr);
  if (bytesRead) *bytesRead = got;
  return ok;
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD bytes, DWORD* bytesWritten, void*) {
  ::DWORD put = 0;
  BOOL ok = ::WriteFile(w32::H<::HANDLE>(file), buffer, bytes, &put, nullptr);
  if (bytesWritten) *bytesWritten = put;
  return ok;
}

// A high half makes the distance 64-bit: distance 0 with high 1 moves 4 GB. Without one, distance
// is a signed 32-bit move, so Win32 must then get null, not the address of a zero.
DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method) {
  ::LONG high = distanceHigh ? *distanceHigh : 0;
  ::DWORD low = ::SetFilePointer(w32::H<::HANDLE>(file), distance, distanceHigh ? &high : nullptr,
                                 method);
  if (distanceHigh) *distanceHigh = high;
  return low;
}

DWORD GetFileSize(HANDLE file, DWORD* sizeHigh) {
  ::DWORD high = 0;
  ::DWORD low = ::GetFileSize(w32::H<::HANDLE>(file), &high);
  // A caller that passes null loses the upper half: a file of 5 GB has high 1 and low 1073741824,
  // and just the low part is returned.
  if (sizeHigh) *sizeHigh = high;
  return low;
}

BOOL DeleteFileW(const char16_t* path) { return ::DeleteFileW(w32::W(path)); }

// Fails when a target file already exists; MoveFileExW is the call that can replace it.
BOOL MoveFileW(const char16_t* from, const char16_t* to) {
  return ::MoveFileW(w32::W(from), w32::W(to));
}

BOOL CopyFileW(const char16_t* from, const char16_t* to, BOOL failIfExists) {
  return ::CopyFileW(w32::W(from), w32::W(to), failIfExists);
}

BOOL CreateDirectoryW(const char16_t* path, void*) {
  return ::CreateDirectoryW(w32::W(path), nullptr);
}

BOOL RemoveDirectoryW(const char16_t* path) { return ::RemoveDirectoryW(w32::W(path)); }

}  // namespace pl
