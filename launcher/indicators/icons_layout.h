// Geometry of the task icons panel: where it goes, the icon pitch and border allowance at the
// screen's dpi, how wide it is for a number of icons, and which slot a tap hits.
#pragma once
#include "launcher/indicators/status_layout.h"
#include "launcher/settings/display_settings.h"
#include "platform/types.h"

constexpr int kPanelSlots = 52;

struct IconsPanelLayout {
  int x, y;       // screen position
  int maxWidth;   // S(#W)
  int height;     // S(#H)
  int pitch;      // one icon's width: 16 at 96 dpi, 32 at 192
  int border;     // added to the width with "#BORDER"
};

IconsPanelLayout LayOutIconsPanel(const DisplaySettings& s, const ScreenMetrics& screen);

// count icons side by side, no wider than the settings allow.
int IconsPanelWidth(const IconsPanelLayout& layout, int count);

// The slot under a client x, or -1 when it lies left of the panel or at or beyond count.
int IconsPanelSlot(const IconsPanelLayout& layout, int x, int count);
