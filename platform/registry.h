// The registry: keys below the predefined roots, with REG_SZ, REG_DWORD and REG_BINARY values.
// A sub-key path that begins with "\" is refused by RegOpenKeyExW and RegCreateKeyExW with
// ERROR_BAD_PATHNAME (measured on the desktop registry under Wine); doubled and trailing "\"
// inside a path are accepted.
#pragma once
#include "platform/types.h"

namespace pl {

constexpr DWORD KEY_QUERY_VALUE = 0x0001;
constexpr DWORD KEY_SET_VALUE = 0x0002;
constexpr DWORD KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr DWORD KEY_READ = 0x20019;
constexpr DWORD KEY_WRITE = 0x20006;
constexpr DWORD KEY_ALL_ACCESS = 0xF003F;
constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// options 0; returns ERROR_SUCCESS or ERROR_FILE_NOT_FOUND.
LONG RegOpenKeyExW(HKEY root, const char16_t* subKey, DWORD options, DWORD access, HKEY* result);
// keyClass and security are always null here; disposition may be null.
LONG RegCreateKeyExW(HKEY root, const char16_t* subKey, DWORD reserved, char16_t* keyClass,
                     DWORD options, DWORD access, void* security, HKEY* result,
                     DWORD* disposition);
// Win32 rules: data null asks only for type and size; a too small *dataSize gives
// ERROR_MORE_DATA with *dataSize set to the size needed; ERROR_FILE_NOT_FOUND for no value.
// Name null or "" is the key's default value. reserved is always null.
LONG RegQueryValueExW(HKEY key, const char16_t* name, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* dataSize);
LONG RegSetValueExW(HKEY key, const char16_t* name, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD dataSize);
LONG RegDeleteValueW(HKEY key, const char16_t* name);
// The sub-key at index (in the order they were made); ERROR_NO_MORE_ITEMS past the last.
// *nameLength is the capacity in characters on entry, the name's length on return. The
// remaining pointers are always null here.
LONG RegEnumKeyExW(HKEY key, DWORD index, char16_t* name, DWORD* nameLength, DWORD* reserved,
                   char16_t* keyClass, DWORD* classLength, void* lastWriteTime);
LONG RegCloseKey(HKEY key);

}  // namespace pl
