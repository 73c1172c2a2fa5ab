// Test set-up and read-back of the fake registry: a tree of keys below the roots, names matched
// without regard to case. RegOpenKeyExW and RegCreateKeyExW refuse a sub-key that begins with
// "\" (ERROR_BAD_PATHNAME), as the desktop registry does; the set-up helpers here accept it.
//
// Effect log lines (root as HKCU, HKLM or HKCR; data as a decimal number for REG_DWORD, a
// quoted string for REG_SZ, hex bytes otherwise):
//   RegCreateKey <root>\<path>                 (only when a key is made)
//   RegSetValue <root>\<path> <name> <type> <data>
//   RegDeleteValue <root>\<path> <name>
#pragma once
#include <string>

#include "platform/types.h"

namespace fake {

void SetRegistryDword(pl::HKEY root, const std::u16string& key, const std::u16string& name,
                      pl::DWORD value);
void SetRegistryString(pl::HKEY root, const std::u16string& key, const std::u16string& name,
                       const std::u16string& value);
// A value of any type with these bytes (for odd types and sizes).
void SetRegistryValue(pl::HKEY root, const std::u16string& key, const std::u16string& name,
                      pl::DWORD type, const std::string& bytes);
void MakeRegistryKey(pl::HKEY root, const std::u16string& key);

bool RegistryKeyExists(pl::HKEY root, const std::u16string& key);
// True and the value's type and bytes if it exists.
bool GetRegistryValue(pl::HKEY root, const std::u16string& key, const std::u16string& name,
                      pl::DWORD* type, std::string* bytes);
// The number of a REG_DWORD value, or `otherwise` if absent or of another type.
pl::DWORD RegistryDword(pl::HKEY root, const std::u16string& key, const std::u16string& name,
                        pl::DWORD otherwise = 0);
// The text of a REG_SZ value (without its terminator), "" if absent or of another type.
std::u16string RegistryString(pl::HKEY root, const std::u16string& key,
                              const std::u16string& name);

// Keys opened and not yet closed.
int OpenRegistryKeys();

}  // namespace fake
