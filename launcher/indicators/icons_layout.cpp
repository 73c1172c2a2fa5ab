// Task icons panel geometry.
#include "launcher/indicators/icons_layout.h"

#include "common/text.h"

IconsPanelLayout LayOutIconsPanel(const DisplaySettings& s, const ScreenMetrics& screen) {
  IconsPanelLayout l{};
  const int x = ScaleToDpi(s.iconsPanelX, screen.dpiX);
  const int y = ScaleToDpi(s.iconsPanelY, screen.dpiY);
  l.x = s.iconsPanelFromRight ? screen.width - x : x;
  l.y = s.iconsPanelFromBottom ? screen.height - y : y;
  l.maxWidth = ScaleToDpi(s.iconsPanelW, screen.dpiX);
  l.height = ScaleToDpi(s.iconsPanelH, screen.dpiY);
  l.pitch = (screen.dpiX + 3) * 16 / 96;
  l.border = s.iconsPanelBorder ? (screen.dpiX + 24) * 2 / 96 : 0;
  return l;
}

int IconsPanelWidth(const IconsPanelLayout& layout, int count) {
  const int needed = count * layout.pitch + layout.border;
  return needed < layout.maxWidth ? needed : layout.maxWidth;
}

int IconsPanelSlot(const IconsPanelLayout& layout, int x, int count) {
  if (x < 0 || layout.pitch <= 0) return -1;
  const int slot = x / layout.pitch;
  return slot < count ? slot : -1;
}
