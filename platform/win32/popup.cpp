// Popup menus on the real platform.
#include "platform/popup.h"
#include "platform/win32/win32.h"

namespace pl {

namespace {

void ToWin32(const MENUITEMINFOW& in, ::MENUITEMINFOW& out) {
  out = {};
  out.cbSize = sizeof out;
  out.fMask = in.fMask;
  out.fType = in.fType;
  out.fState = in.fState;
  out.wID = in.wID;
  out.hSubMenu = w32::H<::HMENU>(in.hSubMenu);
  out.dwItemData = in.dwItemData;
  out.dwTypeData = w32::W(in.dwTypeData);
  out.cch = in.cch;
}

}  // namespace

HMENU CreatePopupMenu() { return w32::H<HMENU>(::CreatePopupMenu()); }

BOOL AppendMenuW(HMENU menu, UINT flags, std::uintptr_t id, const char16_t* text) {
  // Owner-drawn entries carry their label as item data of the platform; ours is set afterwards.
  return ::AppendMenuW(w32::H<::HMENU>(menu), flags, id, w32::W(text));
}

BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info) {
  if (!info) return FALSE;
  ::MENUITEMINFOW w;
  ToWin32(*info, w);
  return ::SetMenuItemInfoW(w32::H<::HMENU>(menu), item, byPosition, &w);
}

BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOW* info) {
  if (!info) return FALSE;
  ::MENUITEMINFOW w;
  ToWin32(*info, w);
  if (!::GetMenuItemInfoW(w32::H<::HMENU>(menu), item, byPosition, &w)) return FALSE;
  info->dwItemData = w.dwItemData;
  info->wID = w.wID;
  info->fType = w.fType;
  info->fState = w.fState;
  return TRUE;
}

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, void*) {
  // A popup takes keyboard input and closes on an outside click only while its owner is the
  // foreground window.
  ::SetForegroundWindow(w32::H<::HWND>(owner));
  BOOL result = ::TrackPopupMenuEx(w32::H<::HMENU>(menu), flags, x, y, w32::H<::HWND>(owner),
                                   nullptr);
  ::PostMessageW(w32::H<::HWND>(owner), WM_NULL, 0, 0);
  return result;
}

BOOL DestroyMenu(HMENU menu) { return ::DestroyMenu(w32::H<::HMENU>(menu)); }

}  // namespace pl
