// The registry: the Win32 calls as they are (the seam's roots carry Win32's numbers).
#include "platform/registry.h"

#include "platform/win32/win32.h"

namespace pl {

LONG RegOpenKeyExW(HKEY root, const char16_t* subKey, DWORD options, DWORD access, HKEY* result) {
  ::HKEY key = nullptr;
  LONG r = ::RegOpenKeyExW(w32::H<::HKEY>(root), w32::W(subKey), options, access, &key);
  *result = w32::H<HKEY>(key);
  return r;
}

LONG RegCreateKeyExW(HKEY root, const char16_t* subKey, DWORD reserved, char16_t* keyClass,
                     DWORD options, DWORD access, void*, HKEY* result, DWORD* disposition) {
  ::HKEY key = nullptr;
  ::DWORD made = 0;
  LONG r = ::RegCreateKeyExW(w32::H<::HKEY>(root), w32::W(subKey), reserved, w32::W(keyClass),
                             options, access, nullptr, &key, &made);
  *result = w32::H<HKEY>(key);
  if (disposition) *disposition = made;
  return r;
}

LONG RegQueryValueExW(HKEY key, const char16_t* name, DWORD*, DWORD* type, BYTE* data,
                      DWORD* dataSize) {
  ::DWORD kind = 0, size = dataSize ? *dataSize : 0;
  LONG r = ::RegQueryValueExW(w32::H<::HKEY>(key), w32::W(name), nullptr, &kind, data,
                              dataSize ? &size : nullptr);
  if (type) *type = kind;
  if (dataSize) *dataSize = size;
  return r;
}

LONG RegSetValueExW(HKEY key, const char16_t* name, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD dataSize) {
  return ::RegSetValueExW(w32::H<::HKEY>(key), w32::W(name), reserved, type, data, dataSize);
}

LONG RegDeleteValueW(HKEY key, const char16_t* name) {
  return ::RegDeleteValueW(w32::H<::HKEY>(key), w32::W(name));
}

LONG RegEnumKeyExW(HKEY key, DWORD index, char16_t* name, DWORD* nameLength, DWORD*, char16_t*,
                   DWORD*, void*) {
  ::DWORD length = *nameLength;
  LONG r = ::RegEnumKeyExW(w32::H<::HKEY>(key), index, w32::W(name), &length, nullptr, nullptr,
                           nullptr, nullptr);
  *nameLength = length;
  return r;
}

LONG RegCloseKey(HKEY key) { return ::RegCloseKey(w32::H<::HKEY>(key)); }

}  // namespace pl
