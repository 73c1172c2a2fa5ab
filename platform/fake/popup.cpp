// Fake popup menus: entries kept in memory, tracking answered from a script.
#include "platform/fake/popup.h"

#include <deque>
#include <map>
#include <vector>

#include "platform/fake/world.h"
#include "platform/popup.h"
#include "platform/window.h"

namespace {

struct Entry {
  pl::UINT flags;
  std::uintptr_t id;
  std::u16string text;
  std::uintptr_t data = 0;
};

struct Choice {
  bool byLabel;
  std::u16string label;
  pl::UINT id;
};

struct PopupState {
  std::uintptr_t nextMenu = 0x5000;
  std::map<std::uintptr_t, std::vector<Entry>> menus;
  std::deque<Choice> choices;
  bool drawOnTrack = false;
  bool failInfo = false;
  std::function<void()> whileTracking;
};

PopupState& S() { return fake::State<PopupState>(); }

std::vector<Entry>* Find(pl::HMENU menu) {
  auto found = S().menus.find(reinterpret_cast<std::uintptr_t>(menu));
  return found == S().menus.end() ? nullptr : &found->second;
}

Entry* FindEntry(pl::HMENU menu, pl::UINT item, pl::BOOL byPosition) {
  std::vector<Entry>* entries = Find(menu);
  if (!entries) return nullptr;
  if (byPosition) return item < entries->size() ? &(*entries)[item] : nullptr;
  for (Entry& e : *entries)
    if (e.id == item && !(e.flags & pl::MF_SEPARATOR)) return &e;
  return nullptr;
}

void DrawEntries(std::vector<Entry>& entries, pl::HWND owner) {
  pl::LONG top = 0;
  for (Entry& e : entries) {
    if (!(e.flags & pl::MF_OWNERDRAW)) continue;
    pl::MEASUREITEMSTRUCT m{pl::ODT_MENU, 0, static_cast<pl::UINT>(e.id), 0, 0, e.data};
    pl::SendMessageW(owner, pl::WM_MEASUREITEM, 0, reinterpret_cast<pl::LPARAM>(&m));
    pl::DRAWITEMSTRUCT d{pl::ODT_MENU, 0, static_cast<pl::UINT>(e.id), pl::ODA_DRAWENTIRE, 0,
                         nullptr, reinterpret_cast<pl::HDC>(std::uintptr_t(0x7000)),
                         {0, top, static_cast<pl::LONG>(m.itemWidth),
                          top + static_cast<pl::LONG>(m.itemHeight)},
                         e.data};
    pl::SendMessageW(owner, pl::WM_DRAWITEM, 0, reinterpret_cast<pl::LPARAM>(&d));
    top += static_cast<pl::LONG>(m.itemHeight);
  }
}

}  // namespace

namespace fake {

void ChoosePopupLabel(const std::u16string& label) { S().choices.push_back({true, label, 0}); }
void ChoosePopupId(pl::UINT id) { S().choices.push_back({false, u"", id}); }
void DrawPopupsOnTrack(bool on) { S().drawOnTrack = on; }
void WhileTracking(std::function<void()> hook) { S().whileTracking = std::move(hook); }
void FailMenuItemInfo(bool fail) { S().failInfo = fail; }
int LiveMenus() { return static_cast<int>(S().menus.size()); }

}  // namespace fake

namespace pl {

HMENU CreatePopupMenu() {
  std::uintptr_t h = S().nextMenu++;
  S().menus[h];
  return reinterpret_cast<HMENU>(h);
}

BOOL AppendMenuW(HMENU menu, UINT flags, std::uintptr_t id, const char16_t* text) {
  std::vector<Entry>* entries = Find(menu);
  if (!entries) return 0;
  entries->push_back({flags, id, text ? std::u16string(text) : std::u16string()});
  return 1;
}

BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info) {
  Entry* e = FindEntry(menu, item, byPosition);
  if (!e || !info) return 0;
  if (info->fMask & MIIM_DATA) e->data = info->dwItemData;
  return 1;
}

BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOW* info) {
  Entry* e = FindEntry(menu, item, byPosition);
  if (!e || !info || S().failInfo) return 0;
  if (info->fMask & MIIM_DATA) info->dwItemData = e->data;
  return 1;
}

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, void*) {
  std::vector<Entry>* entries = Find(menu);
  if (!entries) return 0;
  std::string listing;
  for (const Entry& e : *entries) {
    if (!listing.empty()) listing += "|";
    listing += (e.flags & MF_SEPARATOR) ? std::string("-") : fake::Utf8(e.text);
  }
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%X", flags);
  fake::Log("TrackPopupMenuEx " + std::to_string(x) + "," + std::to_string(y) + " flags=" + hex +
            " [" + listing + "]");
  // As on the platform, the owner comes to the front while its popup is tracked.
  pl::SetForegroundWindow(owner);
  if (S().drawOnTrack) DrawEntries(*entries, owner);
  if (S().whileTracking) {
    const std::size_t before = fake::world().log.size();
    S().whileTracking();
    const std::string cancel =
        "SendMessage " + std::to_string(reinterpret_cast<std::intptr_t>(owner)) + " 31 ";
    for (std::size_t i = before; i < fake::world().log.size(); ++i)
      if (fake::world().log[i].rfind(cancel, 0) == 0) {
        if (!S().choices.empty()) S().choices.pop_front();
        return 0;
      }
  }
  if (S().choices.empty()) return 0;
  Choice choice = S().choices.front();
  S().choices.pop_front();
  if (!choice.byLabel) return static_cast<BOOL>(choice.id);
  for (const Entry& e : *entries)
    if (!(e.flags & MF_SEPARATOR) && e.text == choice.label) return static_cast<BOOL>(e.id);
  return 0;
}

BOOL DestroyMenu(HMENU menu) {
  std::uintptr_t h = reinterpret_cast<std::uintptr_t>(menu);
  if (!S().menus.erase(h)) return 0;
  fake::Log("DestroyMenu " + std::to_string(h));
  return 1;
}

}  // namespace pl
