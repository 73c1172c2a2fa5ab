// Registry reads (a value counts only with the expected type and within 8096 bytes) and the
// one registry write of the library.
#include "common/registry.h"

#include "common/text.h"
#include "platform/memory.h"
#include "platform/registry.h"

namespace {

constexpr pl::DWORD kReadLimit = 8096;

// The value's bytes into data (kReadLimit bytes); false if the key or value cannot be read.
bool Query(pl::HKEY root, const char16_t* subKey, const char16_t* name, pl::BYTE* data,
           pl::DWORD* size, pl::DWORD* type) {
  pl::HKEY key = nullptr;
  if (pl::RegOpenKeyExW(root, subKey, 0, pl::KEY_READ, &key) != pl::LONG(pl::ERROR_SUCCESS))
    return false;
  *size = kReadLimit;
  const pl::LONG result = pl::RegQueryValueExW(key, name, nullptr, type, data, size);
  pl::RegCloseKey(key);
  return result == pl::LONG(pl::ERROR_SUCCESS);
}

}  // namespace

pl::BYTE* RegReadValue(pl::HKEY root, const char16_t* subKey, const char16_t* name,
                       pl::DWORD* size, pl::DWORD* type) {
  pl::BYTE data[kReadLimit];
  pl::DWORD got = 0, kind = 0;
  if (size) *size = 0;
  if (!Query(root, subKey, name, data, &got, &kind)) return nullptr;
  auto* block = static_cast<pl::BYTE*>(pl::LocalAlloc(pl::LMEM_FIXED, got));
  if (!block) return nullptr;
  std::memcpy(block, data, got);
  if (size) *size = got;
  if (type) *type = kind;
  return block;
}

bool RegReadDword(pl::HKEY root, const char16_t* subKey, const char16_t* name,
                  pl::DWORD* number) {
  *number = 0;
  pl::BYTE data[kReadLimit];
  pl::DWORD size = 0, type = 0;
  if (!Query(root, subKey, name, data, &size, &type) || type != pl::REG_DWORD || size < 4)
    return false;
  std::memcpy(number, data, 4);
  return true;
}

bool RegReadString(pl::HKEY root, const char16_t* subKey, const char16_t* name,
                   char16_t* buffer, std::size_t capacity) {
  if (capacity == 0) return false;
  buffer[0] = 0;
  char16_t data[kReadLimit / 2 + 1];
  pl::DWORD size = 0, type = 0;
  if (!Query(root, subKey, name, reinterpret_cast<pl::BYTE*>(data), &size, &type) ||
      type != pl::REG_SZ)
    return false;
  data[size / 2] = 0;  // a stored string need not carry its terminator
  CopyTruncated(buffer, capacity, data);
  return true;
}

pl::DWORD RegWriteDword(pl::HKEY root, const char16_t* subKey, const char16_t* name,
                        pl::DWORD number) {
  pl::HKEY key = nullptr;
  pl::LONG result = pl::RegCreateKeyExW(root, subKey, 0, nullptr, pl::REG_OPTION_NON_VOLATILE,
                                        pl::KEY_WRITE, nullptr, &key, nullptr);
  if (result != pl::LONG(pl::ERROR_SUCCESS)) return pl::DWORD(result);
  result = pl::RegSetValueExW(key, name, 0, pl::REG_DWORD, reinterpret_cast<pl::BYTE*>(&number), 4);
  pl::RegCloseKey(key);
  return pl::DWORD(result);
}
