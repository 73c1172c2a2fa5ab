// The popup's owner-drawn entries: their sizes, where their parts go and in which colours
// (pure, from the settings, the entry's state and the dpi), and the handlers that measure and
// paint them.
#pragma once
#include <string>

#include "launcher/menu/menu_item.h"
#include "launcher/menuwindow/menu_view.h"
#include "launcher/settings/display_settings.h"
#include "platform/popup.h"
#include "platform/types.h"

// What ends a label cut to fit its entry.
inline constexpr char16_t kEllipsis[] = u"\u2026";

// The width a popup adds around its entries, ScaleToDpi'd: an entry is at most the screen's
// width less this.
int PopupFrameWidth(int dpiX);

// The size of an entry with a label of labelSize pixels; item null (a separator) takes the
// width of the widest label. Never wider than maxWidth.
pl::SIZE EntrySize(const MenuItem* item, pl::SIZE labelSize, int widestLabel,
                   const DisplaySettings& settings, int dpiX, int dpiY, int maxWidth);

// Where an entry's parts go, in the entry's rectangle r.
struct EntryLayout {
  bool separator = false;
  pl::RECT background{};         // copied from the menu background, or filled
  bool copyBackground = false;
  pl::COLORREF backgroundColour = 0;
  pl::RECT column{};             // the icon column
  bool fillColumn = false;
  pl::COLORREF columnColour = 0;
  pl::RECT line{};               // a separator's line
  pl::COLORREF lineColour = 0;
  bool showsPicture = false;
  pl::POINT bitmapAt{}, iconAt{};  // top left of an item bitmap / of an icon
  pl::RECT text{};               // the label; a longer one is cut with kEllipsis
  pl::COLORREF textColour = 0;
  bool shadow = false;           // grayed: the label is drawn first, offset, in shadowColour
  pl::RECT shadowText{};
  pl::COLORREF shadowColour = 0;
};
EntryLayout LayOutEntry(const DisplaySettings& settings, const pl::RECT& r, bool separator,
                        bool selected, bool grayed, bool menuBackground, pl::SIZE label,
                        int dpiX, int dpiY);

// The label's size in the menu font.
pl::SIZE LabelSize(const MenuView& view, pl::HDC dc, const std::u16string& label);

// WM_MEASUREITEM and WM_DRAWITEM of the popup's owner-drawn entries; the measure takes the
// label's size that the popup's build left in the item and the cycle's screen width.
void MeasureEntry(const MenuView& view, pl::MEASUREITEMSTRUCT* measure);
void DrawEntry(MenuView& view, const pl::DRAWITEMSTRUCT* draw);
