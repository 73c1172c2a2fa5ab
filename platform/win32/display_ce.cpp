// Display power and orientation on the device: the display driver's escapes and the system's
// display settings, whose DEVMODE carries the orientation.
#include "platform/display.h"
#include "platform/win32/ce_api.h"

namespace pl {

int ExtEscape(HDC dc, int escape, int inSize, const void* in, int outSize, void* out) {
  return ::ExtEscape(w32::H<::HDC>(dc), escape, inSize, static_cast<LPCSTR>(in), outSize,
                     static_cast<LPSTR>(out));
}

LONG ChangeDisplaySettingsExW(const char16_t* device, DEVMODEW* mode, HWND window, DWORD flags,
                              void* param) {
  ::DEVMODEW real{};
  real.dmSize = sizeof real;
  if (mode) {
    real.dmFields = mode->dmFields;
    real.dmDisplayOrientation = mode->dmDisplayOrientation;
  }
  // The device exports the call under its plain name only.
  LONG result = ::ChangeDisplaySettingsEx(w32::W(device), mode ? &real : nullptr,
                                          w32::H<::HWND>(window), flags, param);
  if (mode) mode->dmDisplayOrientation = real.dmDisplayOrientation;
  return result;
}

}  // namespace pl
