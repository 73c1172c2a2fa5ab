// A test task for the end-to-end tests: opens a top-level window of a given class and title
// and records what happens to it, so tests can play running tasks and see program starts.
// Usage: taskapp.exe [class(C)] [title(T)] [second(T2)] [record(FILE)] [#ignoreclose] [#ok] [#tray]
//   class, title   the window's class and title (default "TaskApp" and "Task")
//   second         a second window of the same process and class, with the title T2
//   record         appends "start <command line>", "close", "ok" and "end" lines to FILE
//   #ignoreclose   WM_CLOSE is recorded but the window stays
//   #ok            the window has the caption OK-button style (extended style bit 0x80000000)
//   #tray          the first window shows a notification icon while it exists
#include <windows.h>

#include <shellapi.h>

#include <cwchar>

#include "rig/append_line.h"

namespace {

constexpr DWORD kCaptionOkButton = 0x80000000;

struct Task {
  wchar_t className[128] = L"TaskApp";
  wchar_t title[128] = L"Task";
  wchar_t secondTitle[128] = {};
  wchar_t recordPath[MAX_PATH] = {};
  bool ignoreClose = false;
  bool okButton = false;
  bool trayIcon = false;
  int openWindows = 0;
};
Task task;

// KEY(value) anywhere in the command line; true when found (the value is cut to fit).
bool Bracketed(const wchar_t* line, const wchar_t* key, wchar_t* value, size_t capacity) {
  const wchar_t* at = wcsstr(line, key);
  if (!at) return false;
  at += wcslen(key);
  const wchar_t* end = wcschr(at, L')');
  if (!end) return false;
  size_t n = size_t(end - at) < capacity - 1 ? size_t(end - at) : capacity - 1;
  wmemcpy(value, at, n);
  value[n] = 0;
  return true;
}

void Record(const wchar_t* line) {
  if (task.recordPath[0]) rig::AppendLine(task.recordPath, line);
}

void ShowTrayIcon(HWND window, DWORD operation) {
  NOTIFYICONDATAW icon = {};
  icon.cbSize = sizeof icon;
  icon.hWnd = window;
  icon.uID = 1;
  icon.uFlags = NIF_ICON | NIF_MESSAGE;
  icon.uCallbackMessage = WM_APP;
  icon.hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
  Shell_NotifyIconW(operation, &icon);
}

LRESULT CALLBACK TaskProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      Record(L"close");
      if (!task.ignoreClose) DestroyWindow(window);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        Record(L"ok");
        DestroyWindow(window);
        return 0;
      }
      break;
    case WM_DESTROY:
      if (task.trayIcon) ShowTrayIcon(window, NIM_DELETE);
      if (--task.openWindows == 0) PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND Open(HINSTANCE instance, const wchar_t* title, int offset) {
  HWND window = CreateWindowExW(task.okButton ? kCaptionOkButton : 0, task.className, title,
                                WS_OVERLAPPEDWINDOW, 40 + offset, 60 + offset, 240, 200, nullptr,
                                nullptr, instance, nullptr);
  if (!window) return nullptr;
  ++task.openWindows;
  ShowWindow(window, SW_SHOW);
  return window;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
  Bracketed(commandLine, L"class(", task.className, 128);
  Bracketed(commandLine, L"title(", task.title, 128);
  Bracketed(commandLine, L"second(", task.secondTitle, 128);
  Bracketed(commandLine, L"record(", task.recordPath, MAX_PATH);
  task.ignoreClose = wcsstr(commandLine, L"#ignoreclose") != nullptr;
  task.okButton = wcsstr(commandLine, L"#ok") != nullptr;
  task.trayIcon = wcsstr(commandLine, L"#tray") != nullptr;

  wchar_t started[1100];
  _snwprintf(started, 1099, L"start %ls", commandLine);
  started[1099] = 0;
  Record(started);

  WNDCLASSW wc = {};
  wc.lpfnWndProc = TaskProc;
  wc.hInstance = instance;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = task.className;
  if (!RegisterClassW(&wc)) return 1;
  HWND first = Open(instance, task.title, 0);
  if (!first) return 1;
  if (task.trayIcon) ShowTrayIcon(first, NIM_ADD);
  if (task.secondTitle[0] && !Open(instance, task.secondTitle, 30)) return 1;

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  Record(L"end");
  return 0;
}
