// The floor of the popup benchmark (bench/popup_display.cpp): the least a Win32 program does to
// show a popup menu (one window, one item, TrackPopupMenuEx), started the way the launcher is.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = instance;
  wc.lpszClassName = L"PopupFloor";
  RegisterClassW(&wc);
  HWND owner = CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                               instance, nullptr);
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, 1, L"Item");
  SetForegroundWindow(owner);
  TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_NONOTIFY, 0, 26, owner, nullptr);
  DestroyMenu(menu);
  DestroyWindow(owner);
  return 0;
}
