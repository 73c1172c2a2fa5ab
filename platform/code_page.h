// Text in the system's code pages (MultiByteToWideChar).
#pragma once
#include "platform/types.h"

namespace pl {

constexpr UINT CP_ACP = 0;  // the system's ANSI code page

// Converts byteCount (> 0) bytes of code page codePage into at most wideMax characters of wide;
// with wideMax 0 it only counts them. Returns the characters written (or needed), 0 on failure.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* multiByte, int byteCount,
                        char16_t* wide, int wideMax);

}  // namespace pl
