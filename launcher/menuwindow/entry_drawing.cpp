// Measuring and drawing the popup entries: icon column, label, separators, selection and
// grayed colours, the menu background behind unselected entries.
#include "launcher/menuwindow/entry_drawing.h"

#include "common/text.h"
#include "launcher/launcher_state.h"
#include "launcher/menu/icon_cache.h"
#include "launcher/menuwindow/menu_view.h"
#include "launcher/tasks/task_tests.h"
#include "platform/draw.h"
#include "platform/gdi.h"
#include "platform/modules.h"
#include "platform/window.h"

namespace {

constexpr pl::COLORREF kTransparentKey = pl::RGB(1, 254, 1);
constexpr pl::UINT kIconProgram = 737;
constexpr pl::UINT kIconFolderOwn = 738;
// 96-dpi pixels a popup adds around its widest entry: its frame and the check-mark room (measured
// on the desktop: 18 pixels at 96 dpi, 30 at 192).
constexpr int kPopupFrame = 18;

// What an entry's picture is: an item bitmap, or an icon to destroy after drawing (with the
// library it came from), or nothing.
struct Picture {
  pl::HBITMAP bitmap = nullptr;
  pl::HICON icon = nullptr;
  pl::HMODULE library = nullptr;
  bool cached = false;  // the icon belongs to the icon cache
};

// The icon cache's icon of a program or folder once the cache is built, else the shell's.
void FileIcon(const std::u16string& path, Picture& p) {
  p.icon = LookupCachedIcon(path);
  p.cached = p.icon != nullptr;
  if (!p.icon) p.icon = pl::GetSmallFileIcon(path.c_str());
}

Picture PictureOf(MenuView& view, const MenuItem& item) {
  Picture p;
  const int s16 = ScaleToDpi(16, dpiX);
  switch (item.kind) {
    case KIND_TASK:
      p.icon = TaskIcon(item.window, false);
      break;
    case KIND_PROGRAM:
      if (item.icon) {
        p.bitmap = item.icon;
      } else if (!item.iconSpec.empty()) {
        p.icon = LoadIconSpec(view, item.iconSpec, &p.library);
      } else if (displaySettings.noGetIcons) {
        p.icon = pl::LoadIconImage(nullptr, kIconProgram, s16, s16);
      } else {
        FileIcon(item.target, p);
      }
      break;
    case KIND_SUBMENU:
    case KIND_INFO:
      if (!item.iconSpec.empty()) p.icon = LoadIconSpec(view, item.iconSpec, &p.library);
      else p.bitmap = item.icon;
      break;
    case KIND_FOLDER:
      if (displaySettings.noGetIcons) p.icon = pl::LoadIconImage(nullptr, kIconFolderOwn, s16, s16);
      else FileIcon(item.target, p);
      if (!p.icon) p.bitmap = item.icon;
      break;
    default:
      p.bitmap = item.icon;
      break;
  }
  return p;
}

void CopyBackground(const MenuView& view, pl::HDC dc, const pl::RECT& r) {
  pl::BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, view.backgroundDc, 0, r.top,
             pl::SRCCOPY);
}

// The label as it fits in width pixels of the selected font: whole, or cut with an ellipsis.
std::u16string FitLabel(pl::HDC dc, const std::u16string& label, int width) {
  const int length = static_cast<int>(label.size());
  pl::SIZE size{0, 0};
  pl::GetTextExtentExPointW(dc, label.c_str(), length, 0, nullptr, nullptr, &size);
  if (size.cx <= width) return label;
  pl::SIZE dots{0, 0};
  pl::GetTextExtentExPointW(dc, kEllipsis, 1, 0, nullptr, nullptr, &dots);
  int fit = 0;
  const int room = width > dots.cx ? width - dots.cx : 0;
  pl::GetTextExtentExPointW(dc, label.c_str(), length, room, &fit, nullptr, &size);
  return label.substr(0, static_cast<std::size_t>(fit < 0 ? 0 : fit)) + kEllipsis;
}

// Draws what the layout says, with the picture (an icon is destroyed once drawn, a library it
// came from freed) and the label fitted to its text rectangle.
void PaintEntry(const MenuView& view, pl::HDC dc, const EntryLayout& l, const Picture& picture,
                const std::u16string& label) {
  if (l.copyBackground) CopyBackground(view, dc, l.background);
  else pl::FillSolidRect(dc, &l.background, l.backgroundColour);
  if (l.fillColumn) pl::FillSolidRect(dc, &l.column, l.columnColour);
  if (l.separator) {
    pl::FillSolidRect(dc, &l.line, l.lineColour);
    return;
  }
  const int s16x = ScaleToDpi(16, dpiX), s16y = ScaleToDpi(16, dpiY);
  if (picture.bitmap) {
    pl::TransparentImage(dc, l.bitmapAt.x, l.bitmapAt.y, s16x, s16y, picture.bitmap, 0, 0, s16x,
                         s16y, kTransparentKey);
  } else if (picture.icon) {
    pl::DrawIconEx(dc, l.iconAt.x, l.iconAt.y, picture.icon, 0, 0, 0, nullptr, pl::DI_NORMAL);
    if (!picture.cached) pl::DestroyIcon(picture.icon);
  }
  if (picture.library) pl::FreeLibrary(picture.library);

  pl::HGDIOBJ oldFont = view.menuFont ? pl::SelectObject(dc, pl::Gdi(view.menuFont)) : nullptr;
  const std::u16string shown = FitLabel(dc, label, l.text.right - l.text.left);
  const int length = static_cast<int>(shown.size());
  pl::SetBkMode(dc, pl::TRANSPARENT);
  if (l.shadow) {
    pl::RECT shadow = l.shadowText;
    pl::SetTextColor(dc, l.shadowColour);
    pl::DrawTextW(dc, shown.c_str(), length, &shadow, pl::DT_EXPANDTABS);
  }
  pl::RECT text = l.text;
  pl::SetTextColor(dc, l.textColour);
  pl::DrawTextW(dc, shown.c_str(), length, &text, pl::DT_EXPANDTABS);
  if (oldFont) pl::SelectObject(dc, oldFont);
}

}  // namespace

pl::SIZE LabelSize(const MenuView& view, pl::HDC dc, const std::u16string& label) {
  pl::SIZE size{0, 0};
  pl::HGDIOBJ old = view.menuFont ? pl::SelectObject(dc, pl::Gdi(view.menuFont)) : nullptr;
  pl::GetTextExtentExPointW(dc, label.c_str(), static_cast<int>(label.size()), 0, nullptr,
                            nullptr, &size);
  if (old) pl::SelectObject(dc, old);
  return size;
}

int PopupFrameWidth(int dpiX) { return ScaleToDpi(kPopupFrame, dpiX); }

pl::SIZE EntrySize(const MenuItem* item, pl::SIZE labelSize, int widestLabel,
                   const DisplaySettings& s, int dpiX, int dpiY, int maxWidth) {
  pl::SIZE size;
  if (item && item->kind != KIND_SEPARATOR) {
    size.cx = (s.skipIcons ? 0 : ScaleToDpi(16, dpiX)) + ScaleToDpi(4, dpiX) + labelSize.cx;
    if (size.cx < ScaleToDpi(70, dpiX)) size.cx = ScaleToDpi(70, dpiX);
    const int iconHeight = ScaleToDpi(16, dpiY);
    size.cy = ScaleToDpi(4, dpiY) + (labelSize.cy > iconHeight ? labelSize.cy : iconHeight);
  } else {
    size.cx = widestLabel > ScaleToDpi(70, dpiX) ? widestLabel : ScaleToDpi(70, dpiX);
    size.cy = ScaleToDpi(s.sepLineHeight, dpiY);
  }
  if (s.fixedWidth != 0) size.cx = ScaleToDpi(s.fixedWidth, dpiX);
  if (size.cx > maxWidth) size.cx = maxWidth;
  return size;
}

void MeasureEntry(const MenuView& view, pl::MEASUREITEMSTRUCT* measure) {
  if (!measure || measure->CtlType != pl::ODT_MENU) return;
  const MenuItem* item = reinterpret_cast<const MenuItem*>(measure->itemData);
  pl::SIZE size = EntrySize(item, item ? item->labelSize : pl::SIZE{0, 0}, menuWidestLabel,
                            displaySettings, dpiX, dpiY,
                            view.screenWidth - PopupFrameWidth(dpiX));
  measure->itemWidth = static_cast<pl::UINT>(size.cx);
  measure->itemHeight = static_cast<pl::UINT>(size.cy);
}

EntryLayout LayOutEntry(const DisplaySettings& s, const pl::RECT& r, bool separator,
                        bool selected, bool grayed, bool menuBackground, pl::SIZE label, int dpiX,
                        int dpiY) {
  EntryLayout l;
  const int s16x = ScaleToDpi(16, dpiX), s16y = ScaleToDpi(16, dpiY);
  const int column = r.left + s16x + 1;  // right edge of the icon column
  l.separator = separator;
  l.column = {r.left, r.top, column, r.bottom};
  if (separator) {
    l.copyBackground = menuBackground;
    l.background = menuBackground ? pl::RECT{column, r.top, r.right, r.bottom} : r;
    l.backgroundColour = s.bgColor;
    l.fillColumn = true;
    l.columnColour = s.ibColor;
    l.line = {r.left + ScaleToDpi(s.sepLineOffset, dpiX), r.top + ScaleToDpi(1, dpiY),
              r.right - ScaleToDpi(4, dpiX), r.bottom - ScaleToDpi(1, dpiY)};
    l.lineColour = SeparatorColor(s);
    return l;
  }

  const bool icons = !s.skipIcons;
  const int height = r.bottom - r.top;
  pl::RECT iconRect{r.left, r.top + (height - s16y) / 2, r.left + s16x + 1,
                    r.top + (height - s16y) / 2 + s16y};
  pl::RECT textArea{column, r.top, r.right, r.bottom};
  if (!icons) {
    iconRect = {r.left, r.top + height / 2, r.left, r.top + height / 2};
    textArea = r;
  }
  l.showsPicture = icons;

  const bool wideBackground = s.noIconBackground || !icons;
  l.copyBackground = menuBackground && !selected;
  if (l.copyBackground) {
    l.background = {wideBackground ? r.left : column, r.top, r.right, r.bottom};
  } else {
    l.background = textArea;
    if (s.noIconBackground && icons) l.background.left = r.left;
  }
  l.backgroundColour = selected ? s.slColor : s.bgColor;
  l.fillColumn = !wideBackground;
  l.columnColour = selected ? s.slColor : s.ibColor;

  l.bitmapAt = {iconRect.left + 1, iconRect.top};
  l.iconAt = {iconRect.left + ScaleToDpi(1, dpiX), iconRect.top};

  int top = r.top + (height - label.cy) / 2;
  if (top < r.top) top = r.top;
  l.text = {iconRect.right + 2, top, r.right, r.bottom};
  l.textColour = grayed ? s.gtColor : selected ? s.htColor : s.fgColor;
  l.shadow = grayed;
  l.shadowText = {l.text.left + ScaleToDpi(1, dpiX), l.text.top + ScaleToDpi(1, dpiY),
                  l.text.right + ScaleToDpi(1, dpiX), l.text.bottom + ScaleToDpi(1, dpiY)};
  l.shadowColour = s.htColor;
  return l;
}

void DrawEntry(MenuView& view, const pl::DRAWITEMSTRUCT* draw) {
  if (!draw || draw->CtlType != pl::ODT_MENU) return;
  const MenuItem* item = reinterpret_cast<const MenuItem*>(draw->itemData);
  const bool separator = !item || item->kind == KIND_SEPARATOR;
  if (!separator && !(draw->itemAction & (pl::ODA_DRAWENTIRE | pl::ODA_SELECT))) return;
  const pl::SIZE label =
      separator ? pl::SIZE{0, 0} : LabelSize(view, draw->hDC, item->label);
  const EntryLayout layout = LayOutEntry(displaySettings, draw->rcItem, separator,
                                   draw->itemState & pl::ODS_SELECTED,
                                   draw->itemState & pl::ODS_GRAYED, view.backgroundDc != nullptr,
                                   label, dpiX, dpiY);
  Picture picture;
  if (layout.showsPicture) picture = PictureOf(view, *item);
  PaintEntry(view, draw->hDC, layout, picture, separator ? std::u16string() : item->label);
}
