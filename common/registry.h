// Registry reads and writes of both programs. A missing key or value, a value of another type,
// or one larger than 8096 bytes counts as absent.
#pragma once
#include <cstddef>

#include "common/banned.h"
#include "platform/types.h"

// A new block (free it with pl::LocalFree) holding the value's bytes, its size and type; null
// and size 0 when the key does not open or the value cannot be read into 8096 bytes.
pl::BYTE* RegReadValue(pl::HKEY root, const char16_t* subKey, const char16_t* name,
                       pl::DWORD* size, pl::DWORD* type);

// Clears number first; true and the number if the value exists with type REG_DWORD.
bool RegReadDword(pl::HKEY root, const char16_t* subKey, const char16_t* name,
                  pl::DWORD* number);

// Clears buffer first; true if the value has type REG_SZ; copies at most capacity - 1
// characters and always terminates.
bool RegReadString(pl::HKEY root, const char16_t* subKey, const char16_t* name,
                   char16_t* buffer, std::size_t capacity);

// Creates the key if missing and sets a REG_DWORD; returns the platform's error code (0 = done).
pl::DWORD RegWriteDword(pl::HKEY root, const char16_t* subKey, const char16_t* name,
                        pl::DWORD number);
