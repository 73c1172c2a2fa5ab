// Status window geometry.
#include "launcher/indicators/status_layout.h"

#include "common/text.h"

pl::RECT PlaceStatusWindow(const DisplaySettings& s, const ScreenMetrics& screen,
                           pl::SIZE textExtent) {
  // A y from the top is scaled with the horizontal dpi, as the main window's is.
  const int x = s.statusFromRight ? screen.width - ScaleToDpi(s.statusX, screen.dpiX)
                                  : ScaleToDpi(s.statusX, screen.dpiX);
  const int y = s.statusFromBottom ? screen.height - ScaleToDpi(s.statusY, screen.dpiY)
                                   : ScaleToDpi(s.statusY, screen.dpiX);
  int w = ScaleToDpi(s.statusW, screen.dpiX);
  int h = ScaleToDpi(s.statusH, screen.dpiY);
  if (s.statusStyle == 0) {
    const int border = s.statusBorder ? 1 : 0;
    const int neededW = textExtent.cx + 1 + 2 * border;
    const int neededH = textExtent.cy + 1 + border;
    if (s.statusW < neededW) w = neededW;
    if (s.statusH < neededH) h = neededH;
  }
  return pl::RECT{x, y, x + w, y + h};
}

std::vector<StatusBar> CutStatusBars(pl::RECT client, const int* values, int count,
                                     bool vertical, int gap) {
  std::vector<StatusBar> bars;
  if (count <= 0) return bars;
  const int span = vertical ? (client.bottom - client.top) / count
                            : (client.right - client.left) / count;
  for (int i = 0; i < count; ++i) {
    const int v = values[i] < 0 ? 0 : values[i] > 100 ? 100 : values[i];
    const int end = i + 1 < count ? span - gap : span;
    const int length = end > 0 ? end : 0;
    const int fill = length * v / 100;
    StatusBar bar{{}, {}, values[i]};
    if (vertical) {
      const int top = client.top + i * span, bottom = top + length;
      bar.filled = {client.left, bottom - fill, client.right, bottom};
      bar.empty = {client.left, top, client.right, bottom - fill};
    } else {
      const int left = client.left + i * span, right = left + length;
      bar.filled = {left, client.top, left + fill, client.bottom};
      bar.empty = {left + fill, client.top, right, client.bottom};
    }
    bars.push_back(bar);
  }
  return bars;
}

pl::COLORREF LevelColour(const DisplaySettings& s, int value) {
  if (value <= 25) return s.battRedColor;
  if (value <= 75) return s.battYellowColor;
  return s.battWhiteColor;
}
