// Display power and orientation on a desktop: the stand-in shell keeps the orientation and
// takes the requests ("screenoff", "rotate 90"); the host's screen stays as it is.
#include <cstring>
#include <string>

#include "platform/display.h"

namespace {

// The device's values: <windows.h> takes these names as macros of a desktop's own numbers.
constexpr pl::DWORD kOrientationField = pl::DM_DISPLAYORIENTATION;
constexpr pl::DWORD kTest = pl::CDS_TEST;

}  // namespace

#include "platform/shell_classes.h"
#include "platform/win32/devshell_link.h"
#include "platform/win32/win32.h"

namespace {

constexpr LONG kChangeFailed = -1;  // DISP_CHANGE_FAILED
constexpr LONG kBadMode = -2;       // DISP_CHANGE_BADMODE

// Orientation codes (the DMDO values, whose names <windows.h> takes as macros) and their angles.
constexpr struct {
  pl::DWORD code;
  unsigned degrees;
} kAngles[] = {{0, 0}, {1, 90}, {2, 180}, {4, 270}};

}  // namespace

namespace pl {

int ExtEscape(HDC, int escape, int inSize, const void* in, int, void*) {
  if (!in || inSize < 4) return 0;
  DWORD first;
  std::memcpy(&first, in, 4);
  if (escape == QUERYESCSUPPORT)  // supported while there is a shell to take the request
    return first == DWORD(SETPOWERMANAGEMENT) && ::FindWindowW(w32::W(kTopBarClass), nullptr)
               ? 1
               : 0;
  if (escape != SETPOWERMANAGEMENT || inSize < int(sizeof(VIDEO_POWER_MANAGEMENT))) return 0;
  VIDEO_POWER_MANAGEMENT power;
  std::memcpy(&power, in, sizeof power);
  const wchar_t* request = power.PowerState == VideoPowerOff ? L"screenoff" : L"screenon";
  return w32::SendDeviceRequest(devshell::kRequestDisplay, request) ? 1 : -1;
}

LONG ChangeDisplaySettingsExW(const char16_t*, DEVMODEW* mode, HWND, DWORD flags, void*) {
  if (!mode) return kBadMode;
  unsigned degrees = 0;
  if (flags & kTest) {
    if (!w32::QueryDevice(L"orientation", &degrees)) return kBadMode;
    if (mode->dmFields & kOrientationField) {
      for (const auto& a : kAngles)
        if (a.degrees == degrees) mode->dmDisplayOrientation = a.code;
    }
    return DISP_CHANGE_SUCCESSFUL;
  }
  if (!(mode->dmFields & kOrientationField)) return kBadMode;
  for (const auto& a : kAngles) {
    if (a.code != mode->dmDisplayOrientation) continue;
    const std::wstring request = L"rotate " + std::to_wstring(a.degrees);
    return w32::SendDeviceRequest(devshell::kRequestDisplay, request.c_str())
               ? DISP_CHANGE_SUCCESSFUL
               : kChangeFailed;
  }
  return kBadMode;
}

}  // namespace pl
