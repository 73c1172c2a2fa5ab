// Measuring and drawing the popup entries: icon column, label, separators, selection and
// grayed colours, the menu background behind unselected entries.
#include "launcher/menuwindow/entry_drawing.h"

#include "common/programs.h"
#include "common/text.h"
#include "launcher/launcher_state.h"
#include "launcher/menuwindow/menu_view.h"
#include "platform/draw.h"
#include "platform/gdi.h"
#include "platform/modules.h"
#include "platform/window.h"

namespace {

constexpr pl::COLORREF kTransparentKey = pl::RGB(1, 254, 1);
constexpr pl::UINT kIconProgram = 737;
constexpr pl::UINT kIconFolderOwn = 738;

pl::SIZE LabelSize(const MenuView& view, pl::HDC dc, const std::u16string& label) {
  pl::SIZE size{0, 0};
  pl::HGDIOBJ old = view.menuFont ? pl::SelectObject(dc, pl::Gdi(view.menuFont)) : nullptr;
  pl::GetTextExtentExPointW(dc, label.c_str(), static_cast<int>(label.size()), 0, nullptr,
                            nullptr, &size);
  if (old) pl::SelectObject(dc, old);
  return size;
}

// What an entry's picture is: an item bitmap, or an icon to destroy after drawing (with the
// library it came from), or nothing.
struct Picture {
  pl::HBITMAP bitmap = nullptr;
  pl::HICON icon = nullptr;
  pl::HMODULE library = nullptr;
};

pl::HICON TaskIcon(pl::HWND window) {
  pl::DWORD pid = 0;
  pl::GetWindowThreadProcessId(window, &pid);
  char16_t program[260];
  pl::HICON icon = pid && FindProgramName(pid, program) ? pl::GetSmallFileIcon(program) : nullptr;
  return icon ? icon : pl::GetSmallFileIcon(u"\\windows\\shell32.exe");
}

Picture PictureOf(MenuView& view, const MenuItem& item) {
  Picture p;
  const int s16 = ScaleToDpi(16, dpiX);
  switch (item.kind) {
    case KIND_TASK:
      p.icon = TaskIcon(item.window);
      break;
    case KIND_PROGRAM:
      if (item.icon) {
        p.bitmap = item.icon;
      } else if (!item.iconSpec.empty()) {
        p.icon = LoadIconSpec(view, item.iconSpec, &p.library);
      } else if (displaySettings.noGetIcons) {
        p.icon = pl::LoadIconImage(nullptr, kIconProgram, s16, s16);
      } else {
        p.icon = pl::GetSmallFileIcon(item.target.c_str());
      }
      break;
    case KIND_SUBMENU:
    case KIND_INFO:
      if (!item.iconSpec.empty()) p.icon = LoadIconSpec(view, item.iconSpec, &p.library);
      else p.bitmap = item.icon;
      break;
    case KIND_FOLDER:
      p.icon = displaySettings.noGetIcons ? pl::LoadIconImage(nullptr, kIconFolderOwn, s16, s16)
                                          : pl::GetSmallFileIcon(item.target.c_str());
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

void DrawSeparator(const MenuView& view, pl::HDC dc, const pl::RECT& r, int column) {
  const DisplaySettings& s = displaySettings;
  if (view.backgroundDc) CopyBackground(view, dc, {column, r.top, r.right, r.bottom});
  else pl::FillSolidRect(dc, &r, s.bgColor);
  pl::RECT icons{r.left, r.top, column, r.bottom};
  pl::FillSolidRect(dc, &icons, s.ibColor);
  pl::RECT line{r.left + ScaleToDpi(s.sepLineOffset, dpiX), r.top + ScaleToDpi(1, dpiY),
                r.right - ScaleToDpi(4, dpiX), r.bottom - ScaleToDpi(1, dpiY)};
  pl::FillSolidRect(dc, &line, SeparatorColor(s));
}

}  // namespace

pl::SIZE EntrySize(const MenuItem* item, pl::SIZE labelSize, int widestLabel,
                   const DisplaySettings& s, int dpiX, int dpiY) {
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
  return size;
}

void MeasureEntry(MenuView& view, pl::MEASUREITEMSTRUCT* measure) {
  if (!measure || measure->CtlType != pl::ODT_MENU) return;
  const MenuItem* item = reinterpret_cast<const MenuItem*>(measure->itemData);
  pl::SIZE label{0, 0};
  if (item && item->kind != KIND_SEPARATOR) {
    pl::HDC dc = pl::GetDC(mainWindow);
    label = LabelSize(view, dc, item->label);
    pl::ReleaseDC(mainWindow, dc);
  }
  pl::SIZE size = EntrySize(item, label, menuWidestLabel, displaySettings, dpiX, dpiY);
  measure->itemWidth = static_cast<pl::UINT>(size.cx);
  measure->itemHeight = static_cast<pl::UINT>(size.cy);
}

void DrawEntry(MenuView& view, const pl::DRAWITEMSTRUCT* draw) {
  if (!draw || draw->CtlType != pl::ODT_MENU) return;
  const DisplaySettings& s = displaySettings;
  const pl::RECT& r = draw->rcItem;
  pl::HDC dc = draw->hDC;
  const int s16x = ScaleToDpi(16, dpiX), s16y = ScaleToDpi(16, dpiY);
  const int column = r.left + s16x + 1;  // right edge of the icon column
  MenuItem* item = reinterpret_cast<MenuItem*>(draw->itemData);
  if (!item || item->kind == KIND_SEPARATOR) {
    DrawSeparator(view, dc, r, column);
    return;
  }
  if (!(draw->itemAction & (pl::ODA_DRAWENTIRE | pl::ODA_SELECT))) return;

  const bool selected = draw->itemState & pl::ODS_SELECTED;
  const bool grayed = draw->itemState & pl::ODS_GRAYED;
  const pl::COLORREF background = selected ? s.slColor : s.bgColor;
  const pl::COLORREF iconBackground = selected ? s.slColor : s.ibColor;
  const pl::COLORREF text = selected ? (grayed ? s.gtColor : s.htColor) : s.fgColor;
  const bool icons = !s.skipIcons;

  const int height = r.bottom - r.top;
  pl::RECT iconRect{r.left, r.top + (height - s16y) / 2, r.left + s16x + 1,
                    r.top + (height - s16y) / 2 + s16y};
  pl::RECT textArea{column, r.top, r.right, r.bottom};
  if (!icons) {
    iconRect = {r.left, r.top + height / 2, r.left, r.top + height / 2};
    textArea = r;
  }

  Picture picture;
  if (icons) picture = PictureOf(view, *item);

  const bool wideBackground = s.noIconBackground || !icons;
  if (view.backgroundDc && !selected) {
    CopyBackground(view, dc, {wideBackground ? r.left : column, r.top, r.right, r.bottom});
  } else {
    pl::RECT fill = textArea;
    if (s.noIconBackground && icons) fill.left = r.left;
    pl::FillSolidRect(dc, &fill, background);
  }
  if (!wideBackground) {
    pl::RECT columnRect{r.left, r.top, column, r.bottom};
    pl::FillSolidRect(dc, &columnRect, iconBackground);
  }

  if (picture.bitmap) {
    pl::TransparentImage(dc, iconRect.left + 1, iconRect.top, s16x, s16y, picture.bitmap, 0, 0,
                         s16x, s16y, kTransparentKey);
  } else if (picture.icon) {
    pl::DrawIconEx(dc, iconRect.left + ScaleToDpi(1, dpiX), iconRect.top, picture.icon, 0, 0,
                   0, nullptr, pl::DI_NORMAL);
    pl::DestroyIcon(picture.icon);
  }
  if (picture.library) pl::FreeLibrary(picture.library);

  pl::HGDIOBJ oldFont = view.menuFont ? pl::SelectObject(dc, pl::Gdi(view.menuFont)) : nullptr;
  pl::SIZE label{0, 0};
  pl::GetTextExtentExPointW(dc, item->label.c_str(), static_cast<int>(item->label.size()), 0,
                            nullptr, nullptr, &label);
  int top = r.top + (height - label.cy) / 2;
  if (top < r.top) top = r.top;
  pl::RECT textRect{iconRect.right + 2, top, r.right, r.bottom};
  pl::SetBkMode(dc, pl::TRANSPARENT);
  const int length = static_cast<int>(item->label.size());
  if (grayed) {
    pl::RECT shadow{textRect.left + ScaleToDpi(1, dpiX), textRect.top + ScaleToDpi(1, dpiY),
                    textRect.right + ScaleToDpi(1, dpiX),
                    textRect.bottom + ScaleToDpi(1, dpiY)};
    pl::SetTextColor(dc, s.htColor);
    pl::DrawTextW(dc, item->label.c_str(), length, &shadow, pl::DT_EXPANDTABS);
    pl::SetTextColor(dc, s.gtColor);
  } else {
    pl::SetTextColor(dc, text);
  }
  pl::DrawTextW(dc, item->label.c_str(), length, &textRect, pl::DT_EXPANDTABS);
  if (oldFont) pl::SelectObject(dc, oldFont);
}
