// The device's clipboard takes the local block itself.
#include "platform/clipboard.h"
#include "platform/win32/ce_api.h"

namespace pl {

HANDLE SetClipboardData(UINT format, void* block) {
  return w32::H<HANDLE>(::SetClipboardData(format, static_cast<::HANDLE>(block)));
}

}  // namespace pl
