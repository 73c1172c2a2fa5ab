// A stand-in for an older pelksw, installed by the end-to-end tests to see the launcher replace
// it. It speaks the watcher's control protocol (its window class, message 1525 "unload") but
// reports version 8. Switches are found anywhere in the command line, in any case:
//   #version   exits with 8
//   #unload    asks the running copy to end (posts 1525 to its window), then ends
//   otherwise  becomes the running copy: a hidden window of the watcher's class that ends on
//              1525 or WM_CLOSE, or by itself after three minutes; meanwhile its file is in use
#include <windows.h>

#include <cwctype>

namespace {

constexpr wchar_t kWatcherClass[] = L"PELKSWATCH_CLASS";
constexpr UINT kUnloadMessage = 1525;
constexpr int kVersion = 8;
constexpr UINT kLifetimeMs = 180000;

bool HasSwitch(const wchar_t* line, const wchar_t* name) {
  for (; *line; ++line) {
    int i = 0;
    while (name[i] && std::towlower(line[i]) == std::towlower(name[i])) ++i;
    if (!name[i]) return true;
  }
  return false;
}

LRESULT CALLBACK WatcherProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kUnloadMessage:
    case WM_CLOSE:
    case WM_TIMER:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  // The whole line: a start with an application name may pass the switch as its first word.
  const wchar_t* line = GetCommandLineW();
  if (HasSwitch(line, L"#version")) return kVersion;
  if (HasSwitch(line, L"#unload")) {
    if (HWND running = FindWindowW(kWatcherClass, nullptr))
      PostMessageW(running, kUnloadMessage, 0, 0);
    return 0;
  }
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = WatcherProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kWatcherClass;
  if (!RegisterClassW(&windowClass)) return 1;
  HWND window = CreateWindowExW(0, kWatcherClass, L"w", 0, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  SetTimer(window, 1, kLifetimeMs, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  DestroyWindow(window);
  return 0;
}
