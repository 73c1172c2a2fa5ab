// The control panel applets: every applet of every ".cpl" library in the Windows folder, with
// its name and a small picture, loaded once per run.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

struct AppletEntry {
  std::u16string name;
  pl::HBITMAP smallBitmap = nullptr;  // owned by the entry
  std::u16string file;                // the library's name in the Windows folder
  std::int32_t index = 0;             // the applet's number in its library
};
struct ControlPanelApplets {
  std::vector<AppletEntry> entries;  // sorted by name without regard to case
  int loadedCount = 0;               // non-zero once loaded
  int smallSide = 16;
  int largeSide = 32;
  pl::COLORREF background = 0x01FE01;
  pl::HWND owner = nullptr;
};
extern ControlPanelApplets controlPanelApplets;

// Start-up: the owner window handed to the applets, the picture sizes and their background.
void PrepareControlPanelApplets(pl::HWND owner, int smallSide, int largeSide,
                                pl::COLORREF background);

// Loads the applets on the first call; returns the number of entries.
int LoadControlPanelApplets();

// Destroys the entries' pictures and empties the list (at program end).
void ClearControlPanelApplets();
