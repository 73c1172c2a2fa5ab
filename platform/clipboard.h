// Seam: the clipboard - opening, emptying, handing it a text block, closing.
#pragma once
#include "platform/types.h"

namespace pl {

constexpr UINT CF_UNICODETEXT = 13;

// owner null: the clipboard is opened for the calling task.
BOOL OpenClipboard(HWND owner);
BOOL EmptyClipboard();
// block is a pl::LocalAlloc block; once the call succeeds it belongs to the clipboard. Null on
// failure, the block then still the caller's.
HANDLE SetClipboardData(UINT format, void* block);
BOOL CloseClipboard();

}  // namespace pl
