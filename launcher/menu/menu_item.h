// One menu entry (MenuItem), its kind, and menuItems: the one list of the menu being built or
// shown. Every menu source empties and refills menuItems through the makers declared here.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/launcher_state.h"
#include "platform/types.h"

enum ItemKind : std::uint8_t {
  KIND_SEPARATOR = 0,
  KIND_COMMAND = 1,
  KIND_PROGRAM = 3,
  KIND_SUBMENU = 6,
  KIND_FOLDER = 7,
  KIND_TASK = 8,
  KIND_PREV_PAGE = 9,
  KIND_NEXT_PAGE = 10,
  KIND_BACK = 11,
  KIND_INFO = 12,
  KIND_NEW_DOCUMENT = 13,
};

// Stock picture ids of the image module used by the makers.
constexpr pl::UINT kIconSubMenu = 117;
constexpr pl::UINT kIconFolder = 118;
constexpr pl::UINT kIconBack = 127;  // also the ".." return item and "Previous page"
constexpr pl::UINT kIconNextPage = 435;
constexpr pl::UINT kIconNewDocument = 436;
constexpr pl::UINT kIconInfo = 1509;

struct MenuItem;
// What activation calls for kinds that run something; the result is not read.
using ItemHandler = int (*)(MenuItem& item);

// Owns its strings and, when both icon and iconId are set, its bitmap (deleted with the item).
struct MenuItem {
  std::uint8_t shown = 1;  // the pager clears it for items on another page
  ItemKind kind = KIND_SEPARATOR;
  std::uint8_t noHistory = 0;  // ".." return items: opening does not push the back stack
  std::int32_t hidden = 0;     // non-zero keeps the item out of every popup
  std::u16string label;
  std::u16string target;       // program or document, folder path, or menu name
  std::u16string parameters;   // command-line parameters of a program
  std::u16string iconSpec;     // the line's "#ICON" value
  std::u16string commandText;  // the menu line the item came from (usage list, handler arguments)
  pl::UINT iconId = 0;         // stock picture in the image module; 0 = none
  pl::HBITMAP icon = nullptr;
  pl::HWND window = nullptr;   // task items
  std::int32_t height = 0;     // pixels, set by AddItem once the menu font is known
  pl::SIZE labelSize{0, 0};    // in the menu font, measured as the popup is built
  ItemHandler handler = nullptr;
  std::uint8_t usageFlag = 0;  // activation first hands commandText to the usage list

  MenuItem() = default;
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;
  ~MenuItem();
};

// The stock picture iconId of the image module, loaded when an item is made; null for 0 or
// when the module has no such bitmap.
pl::HBITMAP LoadItemBitmap(pl::UINT iconId);

// The handler of program items (starting the target through the shell), which the menu window
// above hands down at start-up (LinkAreas); null until then.
struct MenuItemHooks {
  ItemHandler launchProgram = nullptr;
};
extern MenuItemHooks menuItemHooks;

using MenuItemList = std::vector<std::unique_ptr<MenuItem>>;  // the type of menuItems

// The menu being built or shown (it owns its items), and what the pager adds up while items
// are added: the sum of their heights and the height of the last non-separator item. The
// widest label of the popup + 20 is the separators' width; every list builder resets it.
struct MenuListState {
  MenuItemList menuItems;
  std::int32_t menuTotalHeight = 0;
  std::int32_t menuLastItemHeight = 0;
  std::int32_t menuWidestLabel = 0;
  int menuFontDpiY = 96;       // the screen's vertical dpi when the menu font was made
  int menuFontTextHeight = 0;  // its text height; 0 until the main window made the font
};
extern MenuListState menuListState;

inline constexpr MenuItemList& menuItems = menuListState.menuItems;
inline constexpr std::int32_t& menuTotalHeight = menuListState.menuTotalHeight;
inline constexpr std::int32_t& menuLastItemHeight = menuListState.menuLastItemHeight;
inline constexpr std::int32_t& menuWidestLabel = menuListState.menuWidestLabel;
inline constexpr int& menuFontDpiY = menuListState.menuFontDpiY;
inline constexpr int& menuFontTextHeight = menuListState.menuFontTextHeight;

// Called by the main window once the menu font exists: the screen's vertical dpi and the
// text height of the menu font. Until then (text height 0) items get no height.
void SetMenuFontMetrics(int dpiY, int textHeight);

// Height AddItem gives an item of this kind at the metrics set above.
std::int32_t ItemHeight(ItemKind kind);

// Destroys every item of menuItems and resets menuWidestLabel to 0; every list builder
// starts with it.
void ClearMenuItems();

// Appends the item to menuItems and accounts its height (see SetMenuFontMetrics). Returns the
// item, now owned by the list.
MenuItem* AddItem(std::unique_ptr<MenuItem> item);

// A new item of the kind with every other field empty and shown 1; nullptr when out of memory.
std::unique_ptr<MenuItem> NewItem(ItemKind kind);
// Gives the item the stock picture iconId of the image module (LoadItemBitmap).
void SetStockPicture(MenuItem& item, pl::UINT iconId);
// As NewItem, with the stock picture iconId.
std::unique_ptr<MenuItem> NewStockItem(ItemKind kind, pl::UINT iconId);

// A program item: it starts its target when activated and is counted in the usage list.
std::unique_ptr<MenuItem> NewProgramItem();

// The makers: each builds one item and adds it (nullptr when it cannot be allocated). The texts
// are taken by value and moved into the item.
MenuItem* MakeProgramItem(std::u16string label, std::u16string target, std::u16string parameters,
                          std::u16string iconSpec, std::u16string commandText);
// ".." leading back to the menu `target`: a sub-menu item that does not push the back stack.
MenuItem* MakeReturnItem(const std::u16string& label, const std::u16string& target);
// With skipIcons on, the label is shown as "[label]".
MenuItem* MakeFolderItem(std::u16string label, std::u16string target);
// MakeFolderItem for a folder item already filled (NewItem(KIND_FOLDER), label and target).
MenuItem* AddFolderItem(std::unique_ptr<MenuItem> item);
MenuItem* MakeSeparatorItem();
// Only when the back stack holds a menu: label = NAME(...) of the line, else string 38 "Return".
MenuItem* MakeBackItem(std::u16string_view line);
