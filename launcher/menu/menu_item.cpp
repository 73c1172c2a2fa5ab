// menuItems and the makers of its items, with the item heights the pager adds up.
#include "launcher/menu/menu_item.h"

#include "common/text.h"
#include "launcher/launcher_state.h"
#include "launcher/menu/menu_text.h"
#include "launcher/resources/string_table.h"
#include "launcher/settings/display_settings.h"
#include "platform/draw.h"
#include "platform/gdi.h"

MenuItemHooks menuItemHooks;
MenuListState menuListState;

MenuItem::~MenuItem() {
  if (icon && iconId) pl::DeleteObject(pl::Gdi(icon));
}

pl::HBITMAP LoadItemBitmap(pl::UINT iconId) {
  return iconId ? pl::LoadBitmapW(imageModule, iconId) : nullptr;
}

void SetMenuFontMetrics(int dpiY, int textHeight) {
  menuFontDpiY = dpiY;
  menuFontTextHeight = textHeight;
}

std::int32_t ItemHeight(ItemKind kind) {
  if (kind == KIND_SEPARATOR)
    return (menuFontDpiY + 24) * 2 / 96 + ScaleToDpi(displaySettings.sepLineHeight, menuFontDpiY);
  const int iconHeight = (menuFontDpiY + 3) * 16 / 96;
  return (menuFontDpiY + 12) * 4 / 96 + (menuFontTextHeight > iconHeight ? menuFontTextHeight : iconHeight);
}

void ClearMenuItems() {
  menuWidestLabel = 0;
  menuItems.clear();
}

MenuItem* AddItem(std::unique_ptr<MenuItem> item) {
  if (!item) return nullptr;
  if (menuFontTextHeight > 0) {
    item->height = ItemHeight(item->kind);
    menuTotalHeight += item->height;
    if (item->kind != KIND_SEPARATOR) menuLastItemHeight = item->height;
  }
  menuItems.push_back(std::move(item));
  return menuItems.back().get();
}

std::unique_ptr<MenuItem> NewItem(ItemKind kind) {
  std::unique_ptr<MenuItem> item(new (std::nothrow) MenuItem);
  if (item) item->kind = kind;
  return item;
}

void SetStockPicture(MenuItem& item, pl::UINT iconId) {
  item.iconId = iconId;
  item.icon = LoadItemBitmap(iconId);
}

std::unique_ptr<MenuItem> NewStockItem(ItemKind kind, pl::UINT iconId) {
  std::unique_ptr<MenuItem> item = NewItem(kind);
  if (item) SetStockPicture(*item, iconId);
  return item;
}

std::unique_ptr<MenuItem> NewProgramItem() {
  std::unique_ptr<MenuItem> item = NewItem(KIND_PROGRAM);
  if (item) {
    item->handler = menuItemHooks.launchProgram;
    item->usageFlag = 1;
  }
  return item;
}

MenuItem* MakeProgramItem(std::u16string label, std::u16string target, std::u16string parameters,
                          std::u16string iconSpec, std::u16string commandText) {
  std::unique_ptr<MenuItem> item = NewProgramItem();
  if (!item) return nullptr;
  item->label = std::move(label);
  item->target = std::move(target);
  item->parameters = std::move(parameters);
  item->iconSpec = std::move(iconSpec);
  item->commandText = std::move(commandText);
  return AddItem(std::move(item));
}

MenuItem* MakeReturnItem(const std::u16string& label, const std::u16string& target) {
  std::unique_ptr<MenuItem> item = NewStockItem(KIND_SUBMENU, kIconBack);
  if (!item) return nullptr;
  item->label = label;
  item->target = target;
  item->noHistory = 1;
  return AddItem(std::move(item));
}

MenuItem* AddFolderItem(std::unique_ptr<MenuItem> item) {
  if (!item) return nullptr;
  SetStockPicture(*item, kIconFolder);
  if (displaySettings.skipIcons) item->label = u"[" + item->label + u"]";
  return AddItem(std::move(item));
}

MenuItem* MakeFolderItem(std::u16string label, std::u16string target) {
  std::unique_ptr<MenuItem> item = NewItem(KIND_FOLDER);
  if (!item) return nullptr;
  item->label = std::move(label);
  item->target = std::move(target);
  return AddFolderItem(std::move(item));
}

MenuItem* MakeSeparatorItem() { return AddItem(NewItem(KIND_SEPARATOR)); }

MenuItem* MakeBackItem(std::u16string_view line) {
  if (menuBackStack.empty()) return nullptr;
  std::unique_ptr<MenuItem> item = NewStockItem(KIND_BACK, kIconBack);
  if (!item) return nullptr;
  static constexpr BracketKeys kKeys(u"NAME");
  BracketedAll(kKeys, line, item->label);
  if (item->label.empty()) item->label = LoadText(kStrReturn);
  return AddItem(std::move(item));
}
