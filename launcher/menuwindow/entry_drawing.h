// Sizes and pictures of the popup's owner-drawn entries.
#pragma once
#include "launcher/menu/menu_item.h"
#include "launcher/menuwindow/menu_view.h"
#include "launcher/settings/display_settings.h"
#include "platform/popup.h"
#include "platform/types.h"

// The size of an entry with a label of labelSize pixels; item null (a separator) takes the
// width of the widest label.
pl::SIZE EntrySize(const MenuItem* item, pl::SIZE labelSize, int widestLabel,
                   const DisplaySettings& settings, int dpiX, int dpiY);

// WM_MEASUREITEM and WM_DRAWITEM of the popup's owner-drawn entries.
void MeasureEntry(MenuView& view, pl::MEASUREITEMSTRUCT* measure);
void DrawEntry(MenuView& view, const pl::DRAWITEMSTRUCT* draw);
