// Seam: the shell's input panel (SHSipInfo) and full-screen windows (SHFullScreen). On a desktop
// both become requests to the stand-in shell, which keeps the input panel's flags.
#pragma once
#include "platform/types.h"

namespace pl {

constexpr UINT SPI_SETSIPINFO = 224;
constexpr UINT SPI_GETSIPINFO = 225;
constexpr DWORD SIPF_ON = 0x1;

// The device's 48-byte record.
struct SIPINFO {
  DWORD cbSize;
  DWORD fdwFlags;
  RECT rcVisibleDesktop;
  RECT rcSipRect;
  DWORD dwImDataSize;
  DWORD pvImData;  // a pointer on the device; never used here
};
static_assert(sizeof(SIPINFO) == 48, "the device's SIPINFO");

// param and winIni are always 0 here.
BOOL SHSipInfo(UINT action, UINT param, SIPINFO* info, UINT winIni);

constexpr DWORD SHFS_SHOWTASKBAR = 0x1;
constexpr DWORD SHFS_HIDETASKBAR = 0x2;
constexpr DWORD SHFS_HIDESTARTICON = 0x20;

BOOL SHFullScreen(HWND window, DWORD state);

}  // namespace pl
