// Page layout of tall menus: a running height decides, entry by entry, what still fits.
#include "launcher/menuwindow/popup_paging.h"

#include "common/text.h"

bool PagesNeeded(int totalHeight, int lastItemHeight, int screenHeight, int dpiY) {
  return totalHeight > screenHeight - ScaleToDpi(2, dpiY) - lastItemHeight;
}

void LayoutPage(const std::vector<int>& heights, int screenHeight, PageState& state,
                std::vector<unsigned char>& shown) {
  const int count = static_cast<int>(heights.size());
  shown.assign(heights.size(), 0);
  if (count == 0) return;
  const int last = count - 1;
  int height = state.reserve * heights[last];
  if (state.reserve == 2) shown[0] = state.start > 0;
  int onPage = 0;
  for (int j = state.reserve - 1; j < last; ++j) {
    if (j < state.start) continue;
    height += heights[j];
    if (height < screenHeight) {
      shown[j] = 1;
      ++onPage;
      state.lastShown = j;
    }
  }
  shown[last] = !(height < screenHeight);
  if (onPage > state.largest) state.largest = onPage;
}

void TurnToNextPage(PageState& state) { state.start = state.lastShown + 1; }

void TurnToPreviousPage(PageState& state) {
  state.start -= state.largest;
  if (state.start < 2) state.start = 0;
}
