// ShowMenu: the popup cycle. Fills menuItems from the named source, pages a menu taller than
// the screen, builds the owner-drawn popup, places and tracks it, turns pages inside the
// cycle and hands any other choice to item activation.
#include "launcher/menuwindow/popup_cycle.h"

#include "common/files.h"
#include "common/strings.h"
#include "launcher/commands/command_table.h"
#include "launcher/launcher_messages.h"
#include "launcher/launcher_state.h"
#include "launcher/menu/folder_menu.h"
#include "launcher/menu/menu_file.h"
#include "launcher/menu/menu_item.h"
#include "launcher/menu/popup_placement.h"
#include "launcher/menuwindow/entry_drawing.h"
#include "launcher/menuwindow/item_activation.h"
#include "launcher/menuwindow/menu_focus.h"
#include "launcher/menuwindow/popup_paging.h"
#include "launcher/resources/string_table.h"
#include "platform/draw.h"
#include "platform/gdi.h"
#include "platform/notify_icon.h"
#include "platform/popup.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace {

void SwitchTrayIcon(const MenuView& view, int entry, bool open) {
  if (open) NotifyTrayIcon(pl::NIM_MODIFY, entry, 0, view.trayOpenIcons[entry]);
  else NotifyTrayIcon(pl::NIM_MODIFY, entry, MSG_TRAY_NOTIFY, view.trayIcons[entry]);
}

// Fills menuItems from the source the name names.
void FillMenu(const std::u16string& name) {
  const int kind = GetPathKind(name.c_str());
  if (const CommandEntry* special = FindSpecialMenu(name)) {
    ClearMenuItems();
    special->buildMenu();
  } else if (kind == PATH_FOLDER || kind == PATH_STORAGE_CARD) {
    BuildFolderMenu(name);
  } else {
    LoadMenuFile(name.c_str());
  }
}

std::unique_ptr<MenuItem> PageItem(ItemKind kind, pl::UINT iconId, pl::UINT labelId) {
  std::unique_ptr<MenuItem> item = NewStockItem(kind, iconId);
  if (item) item->label = LoadText(labelId);
  return item;
}

MenuItem* MakeNextPageItem() {
  return AddItem(PageItem(KIND_NEXT_PAGE, kIconNextPage, kStrNextPage));
}

// Appends the shown items, raising the widest label (measured in the menu font) as it goes; the
// measures stay with the items for WM_MEASUREITEM, which would otherwise need a context each.
pl::HMENU BuildPopup(const MenuView& view) {
  pl::HMENU popup = pl::CreatePopupMenu();
  if (!popup) return nullptr;
  pl::HDC dc = pl::GetDC(mainWindow);
  for (std::size_t j = 0; j < menuItems.size(); ++j) {
    MenuItem& item = *menuItems[j];
    if (item.hidden != 0 || item.shown == 0) continue;
    item.labelSize = LabelSize(view, dc, item.label);
    if (item.labelSize.cx + 20 > menuWidestLabel) menuWidestLabel = item.labelSize.cx + 20;
    if (item.kind == KIND_SEPARATOR) {
      pl::AppendMenuW(popup, pl::MF_SEPARATOR | pl::MF_OWNERDRAW, 0, nullptr);
      continue;
    }
    const pl::UINT id = static_cast<pl::UINT>(j + 1);
    pl::AppendMenuW(popup, pl::MF_OWNERDRAW, id, item.label.c_str());
    pl::MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = pl::MIIM_DATA;
    info.dwItemData = reinterpret_cast<std::uintptr_t>(&item);
    pl::SetMenuItemInfoW(popup, id, 0, &info);
  }
  pl::ReleaseDC(mainWindow, dc);
  return popup;
}

MenuItem* ChosenItem(pl::HMENU popup, int id) {
  if (id <= 0) return nullptr;
  pl::MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = pl::MIIM_DATA;
  if (!pl::GetMenuItemInfoW(popup, static_cast<pl::UINT>(id), 0, &info)) return nullptr;
  return reinterpret_cast<MenuItem*>(info.dwItemData);
}

void ApplyPage(PageState& state, int screenHeight) {
  std::vector<int> heights;
  heights.reserve(menuItems.size());
  for (const auto& item : menuItems) heights.push_back(item->height);
  std::vector<unsigned char> shown;
  LayoutPage(heights, screenHeight, state, shown);
  for (std::size_t j = 0; j < menuItems.size(); ++j) menuItems[j]->shown = shown[j];
}

}  // namespace

void ShowMenu(MenuView& view, const std::u16string& requested) {
  const DisplaySettings& s = displaySettings;
  const std::u16string name = requested.substr(0, kPathText - 1);

  const int k = view.trayEntry;
  const bool switched = s.displayMode == 0 && s.trayMode == 1 && k >= 1 && k <= kTrayEntries &&
                        view.trayOpenIcons[k - 1];
  if (switched) SwitchTrayIcon(view, k - 1, true);

  // A menu that another one requested finds the launcher in front: the first menu of the chain
  // kept the activation for it (a hidden window would not get it again).
  const pl::HWND inFront = pl::GetForegroundWindow();
  menuWidestLabel = 40;
  menuTotalHeight = 0;
  FillMenu(name);
  if (menuItems.empty() && switched) {
    SwitchTrayIcon(view, k - 1, false);
    GiveActivationBack(inFront);
    return;
  }

  // Read once: each read costs a desktop a look at its display settings.
  view.screenWidth = pl::GetSystemMetrics(pl::SM_CXSCREEN);
  const int screenHeight = pl::GetSystemMetrics(pl::SM_CYSCREEN);
  const bool paged = s.scrollMenus != 1 &&
                     PagesNeeded(menuTotalHeight, menuLastItemHeight, screenHeight, dpiY);
  PageState pages;
  if (paged) {
    if (s.pageBackItem == 1) {
      std::unique_ptr<MenuItem> previous = PageItem(KIND_PREV_PAGE, kIconBack, kStrPreviousPage);
      if (previous) {
        menuItems.insert(menuItems.begin(), std::move(previous));
        pages.reserve = 2;
      }
    }
    MakeNextPageItem();
  }

  MenuItem* chosen = nullptr;
  for (;;) {
    if (paged) ApplyPage(pages, screenHeight);
    view.openPopup = BuildPopup(view);
    if (!view.openPopup) break;
    const bool useCorner = s.displayOnly == 1 || s.displayMode == 1 || s.cornerForAll == 1;
    if (useCorner) popupAnchor = CornerAnchor(s.popupCorner);
    PopupPlacement place = PlacePopup(popupAnchor, view.screenWidth, screenHeight, dpiY);
    const pl::UINT flags = (place.bottomAlign ? pl::TPM_BOTTOMALIGN : 0u) | pl::TPM_RETURNCMD |
                           pl::TPM_NONOTIFY;
    view.chosenId =
        pl::TrackPopupMenuEx(view.openPopup, flags, place.x, place.y, mainWindow, nullptr);
    chosen = ChosenItem(view.openPopup, view.chosenId);
    if (chosen && (chosen->kind == KIND_NEXT_PAGE || chosen->kind == KIND_PREV_PAGE)) {
      if (chosen->kind == KIND_NEXT_PAGE) TurnToNextPage(pages);
      else TurnToPreviousPage(pages);
      pl::DestroyMenu(view.openPopup);
      view.openPopup = nullptr;
      continue;
    }
    break;
  }
  if (view.openPopup) pl::DestroyMenu(view.openPopup);
  view.openPopup = nullptr;
  if (switched) SwitchTrayIcon(view, k - 1, false);
  const bool anotherMenu = chosen && OpensAnotherMenu(*chosen);
  if (!anotherMenu) GiveActivationBack(inFront);

  if (chosen) ActivateItem(view, *chosen, name);
  if (s.displayMode == 1 && !anotherMenu) pl::PostMessageW(mainWindow, MSG_QUIT, 0, 0);
}
