// Where the status window goes and how its bars are cut: pure geometry from the settings, the
// screen and the measured size of "100%" in the status font.
#pragma once
#include <vector>

#include "launcher/settings/display_settings.h"
#include "platform/types.h"

struct ScreenMetrics {
  int width, height, dpiX, dpiY;
};

// The window's screen rectangle. Bar styles take the settings' size; the text style grows to
// fit "100%" (textExtent) when a written size is smaller than that.
pl::RECT PlaceStatusWindow(const DisplaySettings& s, const ScreenMetrics& screen,
                           pl::SIZE textExtent);

struct StatusBar {
  pl::RECT filled;  // battGreenColor
  pl::RECT empty;   // the level colour of the value
  int value;
};

// One bar per value across the client area: side by side filled from the left (horizontal),
// or stacked filled from the bottom (vertical), with a gap of `gap` pixels between them.
std::vector<StatusBar> CutStatusBars(pl::RECT client, const int* values, int count,
                                     bool vertical, int gap);

// Red up to 25 %, yellow up to 75 %, white above.
pl::COLORREF LevelColour(const DisplaySettings& s, int value);
