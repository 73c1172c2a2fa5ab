// A desktop clipboard takes movable global memory: the text is copied into such a block, and
// the caller's local block, which would have been the clipboard's, is freed once it took the
// copy.
#include <cstring>

#include "platform/clipboard.h"
#include "platform/memory.h"
#include "platform/win32/win32.h"

namespace pl {

HANDLE SetClipboardData(UINT format, void* block) {
  if (!block) return nullptr;
  const SIZE_T bytes = ::LocalSize(block);
  HGLOBAL global = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!global) return nullptr;
  void* to = ::GlobalLock(global);
  if (to) std::memcpy(to, block, bytes);
  ::GlobalUnlock(global);
  HANDLE taken = to ? w32::H<HANDLE>(::SetClipboardData(format, global)) : nullptr;
  if (!taken) {
    ::GlobalFree(global);
    return nullptr;
  }
  pl::LocalFree(block);
  return taken;
}

}  // namespace pl
