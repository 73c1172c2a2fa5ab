// Typed characters on the device: the system's own PostKeybdMessage; every key event is the
// system's too.
#include "platform/keyboard.h"
#include "platform/win32/ce_api.h"
#include "platform/win32/twins.h"

bool w32::TakeDeviceKey(BYTE, DWORD) { return false; }

namespace pl {

BOOL PostKeybdMessage(HWND window, UINT vKey, UINT keyState, UINT characters,
                      const UINT* shiftStates, const UINT* characterBuffer) {
  return ::PostKeybdMessage(w32::H<::HWND>(window), vKey, keyState, characters,
                            const_cast<UINT*>(shiftStates), const_cast<UINT*>(characterBuffer));
}

}  // namespace pl
