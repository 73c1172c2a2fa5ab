// Typed characters on a desktop, which has no PostKeybdMessage: each character the call carries
// becomes Unicode input (SendInput with KEYEVENTF_UNICODE) for the window with the focus; the
// halves that carry no character give nothing. The power button is a request to the stand-in
// shell.
#include "platform/keyboard.h"
#include "platform/win32/devshell_link.h"
#include "platform/win32/twins.h"

bool w32::TakeDeviceKey(BYTE key, DWORD flags) {
  if (key != pl::VK_OFF) return false;
  if (flags & KEYEVENTF_KEYUP) w32::SendDeviceRequest(devshell::kRequestPower, L"poweroff");
  return true;
}

namespace pl {

BOOL PostKeybdMessage(HWND, UINT, UINT, UINT characters, const UINT* shiftStates,
                      const UINT* characterBuffer) {
  BOOL ok = TRUE;
  for (UINT i = 0; i < characters; ++i) {
    if (shiftStates[i] & KeyShiftNoCharacterFlag) continue;
    INPUT input[2] = {};
    for (int half = 0; half < 2; ++half) {
      input[half].type = INPUT_KEYBOARD;
      input[half].ki.wScan = WORD(characterBuffer[i]);
      input[half].ki.dwFlags = KEYEVENTF_UNICODE | (half ? KEYEVENTF_KEYUP : 0);
    }
    if (::SendInput(2, input, sizeof(INPUT)) != 2) ok = FALSE;
  }
  return ok;
}

}  // namespace pl
