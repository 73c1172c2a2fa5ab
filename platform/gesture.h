// Tap-and-hold recognition (SHRecognizeGesture).
#pragma once
#include "platform/types.h"

namespace pl {

constexpr DWORD SHRG_RETURNCMD = 0x1;
constexpr DWORD SHRG_NOANIMATION = 0x10;
constexpr DWORD GN_CONTEXTMENU = 1000;

struct SHRGINFO {
  DWORD cbSize;
  HWND hwndClient;
  POINT ptDown;  // client coordinates
  DWORD dwFlags;
};

// GN_CONTEXTMENU when the pen stays down on the point for the hold time, else 0.
DWORD SHRecognizeGesture(const SHRGINFO* info);

}  // namespace pl
