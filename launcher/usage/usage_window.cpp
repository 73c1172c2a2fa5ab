// The usage thread, its window "PelkMSmart" and the usage lock.
#include "launcher/usage/usage_window.h"

#include "launcher/launcher_state.h"
#include "launcher/settings/display_settings.h"
#include "platform/critical_section.h"
#include "platform/shell_messages.h"
#include "platform/sync.h"
#include "platform/window.h"

UsageThreadState usageThreadState;

namespace {

const char16_t kUsageClass[] = u"PelkMSmart";

// How long the end waits for the thread once its window has saved the list and gone: a thread
// still ending on its own while the process ends can leave the process hanging on a desktop.
constexpr pl::DWORD kThreadEndMs = 2000;
// How long a reader waits for the window of a thread that has just been started.
constexpr pl::DWORD kStartWaitMs = 4000;

// Made on first use, so it exists before any thread can take it.
pl::CRITICAL_SECTION& Lock() {
  struct Section {
    pl::CRITICAL_SECTION section;
    Section() { pl::InitializeCriticalSection(&section); }
  };
  static Section lock;
  return lock.section;
}

void Publish(UsageList* list, pl::HWND window) {
  UsageLock hold;
  usageThreadState.list = list;
  usageListWindow = window;
  relayTargets.usageWindow = window;
  if (!list) usageThreadState.queue.clear();
}

// Once per start of the thread: a second registration fails as the class already exists, and
// the window is made all the same.
void RegisterUsageClass() {
  pl::WNDCLASSW wc{};
  wc.lpfnWndProc = pl::ObjectWndProc<UsageWindow>;
  wc.hInstance = programInstance;
  wc.lpszClassName = kUsageClass;
  pl::RegisterClassW(&wc);
}

pl::DWORD PELK_WINAPI ThreadStart(void* startEvent) { return RunUsageThread(startEvent); }

pl::HWND PublishedWindow() {
  UsageLock hold;
  return usageListWindow;
}

// The window of a started thread, once it is up (or the wait is over).
pl::HWND AwaitWindow() {
  pl::HWND window = PublishedWindow();
  if (window || !usageThreadState.thread || !usageThreadState.startEvent) return window;
  pl::WaitForSingleObject(usageThreadState.startEvent, kStartWaitMs);
  return PublishedWindow();
}

}  // namespace

UsageLock::UsageLock() { pl::EnterCriticalSection(&Lock()); }
UsageLock::~UsageLock() { pl::LeaveCriticalSection(&Lock()); }

pl::LRESULT UsageWindow::Handle(pl::HWND window, pl::UINT message, pl::WPARAM wParam,
                                pl::LPARAM lParam) {
  switch (message) {
    case pl::WM_CREATE: {
      UsageLock hold;
      SeedUsage(list);
      pl::SetTimer(window, kUsagePollTimer, kUsagePollMs, nullptr);
      return 0;
    }
    case pl::WM_TIMER:
      if (wParam == kUsagePollTimer) {
        UsageLock hold;
        PollRecentList(list);
      }
      return 0;
    case pl::kTaskbarEvent:
      if (int(wParam) == windowCreatedCode) {
        UsageLock hold;
        CountCreatedWindow(list, reinterpret_cast<pl::HWND>(lParam));
      }
      return 0;
    case MSG_USAGE_COUNT:
      for (const std::u16string& text : TakeQueuedUsageCounts()) {
        UsageLock hold;
        CountPickedItem(list, text);
      }
      return 0;
    case MSG_USAGE_RESET: {
      // Resets in a row are one reset: any program may post them, and each one saves the file.
      for (pl::MSG next; pl::PeekMessageW(&next, window, 0, 0, pl::PM_NOREMOVE) &&
                         next.message == MSG_USAGE_RESET;)
        pl::PeekMessageW(&next, window, MSG_USAGE_RESET, MSG_USAGE_RESET, pl::PM_REMOVE);
      UsageLock hold;
      ResetUsage(list);
      return 0;
    }
    case pl::WM_DESTROY: {
      pl::KillTimer(window, kUsagePollTimer);
      UsageLock hold;
      SaveUsage(list);
      list.records.clear();
      return 0;
    }
  }
  return pl::DefWindowProcW(window, message, wParam, lParam);
}

void StartUsageList() {
  if (usageThreadState.thread || PublishedWindow()) return;
  usageThreadState.startEvent = pl::CreateEventW(nullptr, 0, 0, nullptr);
  usageThreadState.thread = pl::CreateThread(nullptr, 0, ThreadStart, usageThreadState.startEvent, 0, nullptr);
  if (!usageThreadState.thread && usageThreadState.startEvent) {
    pl::CloseHandle(usageThreadState.startEvent);
    usageThreadState.startEvent = nullptr;
  }
}

void NeedUsageList() {
  if (displaySettings.displayOnly != 1) return;
  StartUsageList();
  AwaitWindow();
}

void EndUsageList() {
  const pl::HWND window = AwaitWindow();
  if (window) pl::SendMessageW(window, pl::WM_CLOSE, 0, 0);
  if (usageThreadState.thread) {
    if (window) pl::WaitForSingleObject(usageThreadState.thread, kThreadEndMs);
    pl::CloseHandle(usageThreadState.thread);
    usageThreadState.thread = nullptr;
  }
}

pl::DWORD RunUsageThread(void* parameter) {
  pl::HANDLE startEvent = static_cast<pl::HANDLE>(parameter);
  UsageList list;
  list.filePath = UsageFilePath();
  LoadUsage(list);
  Publish(&list, nullptr);
  UsageWindow object{list};
  RegisterUsageClass();
  pl::HWND window = pl::CreateWindowExW(pl::WS_EX_NOANIMATION, kUsageClass, u"", pl::WS_BORDER,
                                        0, 0, 1, 1, nullptr, nullptr, programInstance, &object);
  if (window) {
    pl::ShowWindow(window, pl::SW_HIDE);
    Publish(&list, window);
  }
  if (startEvent) pl::SetEvent(startEvent);
  if (window) {
    pl::MSG msg;
    for (pl::BOOL got; (got = pl::GetMessageW(&msg, window, 0, 0)) != 0 && got != -1;) {
      pl::TranslateMessage(&msg);
      pl::DispatchMessageW(&msg);
    }
  }
  Publish(nullptr, nullptr);
  if (startEvent) pl::CloseHandle(startEvent);
  usageThreadState.startEvent = nullptr;
  return 0;
}

void QueueUsageCount(const std::u16string& commandText) {
  NeedUsageList();
  pl::HWND window;
  {
    UsageLock hold;
    window = usageListWindow;
    if (!window) return;
    usageThreadState.queue.push_back(commandText);
  }
  pl::PostMessageW(window, MSG_USAGE_COUNT, 0, 0);
}

std::vector<std::u16string> TakeQueuedUsageCounts() {
  UsageLock hold;
  std::vector<std::u16string> taken;
  taken.swap(usageThreadState.queue);
  return taken;
}
