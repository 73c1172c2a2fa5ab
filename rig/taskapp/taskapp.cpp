// A test task for the end-to-end tests: opens a top-level window of a given class and title
// and records what happens to it, so tests can play running tasks and see program starts.
// Usage: taskapp.exe [class(C)] [title(T)] [second(T2)] [record(FILE)] [#ignoreclose] [#ok] [#tray]
//                    [count(N)] [#closeall] [#closeatonce] [#exit]
//                    [openafter(E)] [opened(E)] [closeafter(E)] [closed(E)]
//   class, title   the window's class and title (default "TaskApp" and "Task")
//   second         a second window of the same process and class, with the title T2
//   record         appends "start <command line>", "close", "ok", "help" (WM_HELP) and "end"
//                  lines to FILE
//   #ignoreclose   WM_CLOSE is recorded but the window stays
//   #ok            the window has the caption OK-button style (extended style bit 0x80000000)
//   #tray          the first window shows a notification icon while it exists
//   count          N windows at once instead of one, titled T000, T001, ... (N at most 1000)
//   #closeall      a WM_CLOSE to any window closes all of them, the last opened first
//   #closeatonce   the windows are closed as soon as they are all shown
//   #exit          records its start and ends without opening a window
//   openafter      the windows open only once the named event E is set
//   opened, closed the named event E is set once the windows are shown / all closed
//   closeafter     the windows are closed once the named event E is set
// The named events let tests order windows of several processes exactly, without waiting.
#include <windows.h>

#include <shellapi.h>

#include <cwchar>
#include <vector>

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
  bool closeAll = false;
  bool closeAtOnce = false;
  int count = 0;
  wchar_t openAfter[128] = {}, opened[128] = {}, closeAfter[128] = {}, closed[128] = {};
  std::vector<HWND> windows;  // in the order they opened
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

// A named event shared with the other taskapps of a test (created if none has made it yet).
HANDLE NamedEvent(const wchar_t* name) {
  return name[0] ? CreateEventW(nullptr, TRUE, FALSE, name) : nullptr;
}

void SetNamedEvent(const wchar_t* name) {
  if (HANDLE event = NamedEvent(name)) {
    SetEvent(event);
    CloseHandle(event);
  }
}

void CloseAll() {
  for (auto w = task.windows.rbegin(); w != task.windows.rend(); ++w)
    if (IsWindow(*w)) DestroyWindow(*w);
}

LRESULT CALLBACK TaskProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      Record(L"close");
      if (task.closeAll) CloseAll();
      else if (!task.ignoreClose) DestroyWindow(window);
      return 0;
    case WM_HELP:
      Record(L"help");
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        Record(L"ok");
        DestroyWindow(window);
        return 0;
      }
      break;
    case WM_DESTROY:
      if (task.trayIcon) ShowTrayIcon(window, NIM_DELETE);
      if (--task.openWindows == 0) {
        SetNamedEvent(task.closed);
        PostQuitMessage(0);
      }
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
  task.windows.push_back(window);
  ShowWindow(window, SW_SHOW);
  return window;
}

// Opens the first window, or with count(N) the N numbered ones.
bool OpenFirst(HINSTANCE instance) {
  if (!task.count) return Open(instance, task.title, 0) != nullptr;
  for (int i = 0; i < task.count; ++i) {
    wchar_t title[140];
    _snwprintf(title, 139, L"%ls%03d", task.title, i);
    title[139] = 0;
    if (!Open(instance, title, i % 100)) return false;
  }
  return true;
}

// Runs the windows' messages until the last one is gone; closes them all once closeafter's
// event is set.
void RunMessages() {
  HANDLE closeSignal = NamedEvent(task.closeAfter);
  for (;;) {
    DWORD woken = MsgWaitForMultipleObjects(closeSignal ? 1 : 0, &closeSignal, FALSE, INFINITE,
                                            QS_ALLINPUT);
    if (closeSignal && woken == WAIT_OBJECT_0) {
      CloseHandle(closeSignal);
      closeSignal = nullptr;
      CloseAll();
    }
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        if (closeSignal) CloseHandle(closeSignal);
        return;
      }
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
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
  task.closeAll = wcsstr(commandLine, L"#closeall") != nullptr;
  task.closeAtOnce = wcsstr(commandLine, L"#closeatonce") != nullptr;
  wchar_t count[8] = {};
  if (Bracketed(commandLine, L"count(", count, 8)) task.count = _wtoi(count);
  if (task.count < 0 || task.count > 1000) task.count = 0;
  Bracketed(commandLine, L"openafter(", task.openAfter, 128);
  Bracketed(commandLine, L"opened(", task.opened, 128);
  Bracketed(commandLine, L"closeafter(", task.closeAfter, 128);
  Bracketed(commandLine, L"closed(", task.closed, 128);

  wchar_t started[1100];
  _snwprintf(started, 1099, L"start %ls", commandLine);
  started[1099] = 0;
  Record(started);
  if (wcsstr(commandLine, L"#exit")) return 0;

  WNDCLASSW wc = {};
  wc.lpfnWndProc = TaskProc;
  wc.hInstance = instance;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = task.className;
  if (!RegisterClassW(&wc)) return 1;
  if (HANDLE openSignal = NamedEvent(task.openAfter)) {
    WaitForSingleObject(openSignal, INFINITE);
    CloseHandle(openSignal);
  }
  if (!OpenFirst(instance)) return 1;
  if (task.trayIcon) ShowTrayIcon(task.windows.front(), NIM_ADD);
  if (task.secondTitle[0] && !Open(instance, task.secondTitle, 30)) return 1;
  SetNamedEvent(task.opened);
  if (task.closeAtOnce) CloseAll();

  RunMessages();
  Record(L"end");
  return 0;
}
