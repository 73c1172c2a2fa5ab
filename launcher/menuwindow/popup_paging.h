// Splitting a menu that is taller than the screen into pages: which entries one page shows,
// and where the next and the previous page start.
#pragma once
#include <vector>

struct PageState {
  int reserve = 1;    // 2 when a "Previous page" entry leads the list, else 1
  int start = 0;      // index of the first entry of the page
  int lastShown = 0;  // index of the last entry the page showed
  int largest = 0;    // most entries any page has shown
};

// True when a list of totalHeight pixels needs pages on a screen screenHeight pixels tall.
bool PagesNeeded(int totalHeight, int lastItemHeight, int screenHeight, int dpiY);

// Lays out the page that begins at state.start. heights holds every entry of the list, the
// "Next page" entry last (and "Previous page" first when reserve is 2); shown receives one
// flag per entry.
void LayoutPage(const std::vector<int>& heights, int screenHeight, PageState& state,
                std::vector<unsigned char>& shown);

void TurnToNextPage(PageState& state);
void TurnToPreviousPage(PageState& state);
