// Seam: display power through the driver's escapes (ExtEscape) and the screen orientation
// (ChangeDisplaySettingsEx). On a desktop both become requests to the stand-in shell, which
// also answers for the orientation; the host's own screen is never turned off or rotated.
#pragma once
#include "platform/types.h"

namespace pl {

constexpr int QUERYESCSUPPORT = 8;
constexpr int SETPOWERMANAGEMENT = 6147;

// The record SETPOWERMANAGEMENT takes (12 bytes).
struct VIDEO_POWER_MANAGEMENT {
  DWORD Length;
  DWORD DPMSVersion;
  DWORD PowerState;  // 1 on ... 4 off
};
constexpr DWORD VideoPowerOff = 4;

// Positive when the escape is done or supported, 0 when not supported, negative on failure.
int ExtEscape(HDC dc, int escape, int inSize, const void* in, int outSize, void* out);

// Orientation codes (DMDO_*): 270 degrees is 4, not 3.
constexpr DWORD DMDO_0 = 0;
constexpr DWORD DMDO_90 = 1;
constexpr DWORD DMDO_180 = 2;
constexpr DWORD DMDO_270 = 4;

constexpr DWORD DM_DISPLAYORIENTATION = 0x00800000;
constexpr DWORD DM_DISPLAYQUERYORIENTATION = 0x01000000;
constexpr DWORD CDS_TEST = 0x2;
constexpr DWORD CDS_RESET = 0x40000000;
constexpr LONG DISP_CHANGE_SUCCESSFUL = 0;
constexpr WORD kDeviceDevModeSize = 192;  // the device's DEVMODE

// The fields of the device's DEVMODE that the orientation calls use; the backend fills a
// zeroed platform record from them.
struct DEVMODEW {
  WORD dmSize;
  DWORD dmFields;
  DWORD dmDisplayOrientation;  // in and out: with CDS_TEST the current orientation comes back
};

// device, window and param are always null here.
LONG ChangeDisplaySettingsExW(const char16_t* device, DEVMODEW* mode, HWND window, DWORD flags,
                              void* param);

}  // namespace pl
