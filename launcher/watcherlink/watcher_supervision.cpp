// Supervision of the watcher from the launcher. The window's handler only posts, so it never
// waits for the main thread or the watcher; only Connect's pauses hold this thread.
#include "launcher/watcherlink/watcher_supervision.h"

#include "common/watcher_protocol.h"
#include "launcher/launcher_messages.h"
#include "launcher/launcher_state.h"
#include "launcher/settings/display_settings.h"
#include "launcher/watcherlink/watcher_deploy.h"
#include "platform/shell_messages.h"
#include "platform/sync.h"
#include "platform/window.h"

std::atomic<pl::HWND> supervisionWindow{nullptr};

namespace {

constexpr char16_t kSupervisionClass[] = u"PelkMWath";

void PostIfThere(pl::HWND target, pl::UINT msg, pl::WPARAM wParam, pl::LPARAM lParam) {
  if (target) pl::PostMessageW(target, msg, wParam, lParam);
}

pl::HANDLE g_thread = nullptr;  // closed when the supervision stops
// How long a stop waits for the thread to end: its window may still be connecting (two pauses
// of a second), and a thread still ending on its own while the process ends can leave the
// process hanging on a desktop.
constexpr pl::DWORD kThreadEndMs = 3000;
std::atomic<bool> g_stopping{false};  // set by StopWatcherSupervision, cleared by a start

bool ConnectsToWatcher() { return displaySettings.iconsPanelOn == 1; }

}  // namespace

void Connect(pl::HWND supervision) {
  pl::Sleep(1000);
  if (!FindWatcher()) {
    StartWatcher(u"#install #stop");
    pl::Sleep(1000);
  }
  if (pl::HWND watcher = FindWatcher())
    pl::PostMessageW(watcher, watcher::kMsgAddClient, reinterpret_cast<pl::WPARAM>(supervision), 0);
}

pl::LRESULT PELK_WINAPI SupervisionWndProc(pl::HWND hwnd, pl::UINT msg, pl::WPARAM wParam,
                                           pl::LPARAM lParam) {
  switch (msg) {
    case pl::WM_CREATE:
      pl::ShowWindow(hwnd, pl::SW_HIDE);
      if (ConnectsToWatcher()) {
        Connect(hwnd);
        pl::SetTimer(hwnd, kSupervisionTimer, kSupervisionPeriodMs, nullptr);
      }
      return 0;
    case pl::WM_TIMER:
      if (ConnectsToWatcher()) Connect(hwnd);
      return 0;
    case pl::WM_CLOSE:
      if (ConnectsToWatcher()) {
        pl::KillTimer(hwnd, kSupervisionTimer);
        if (pl::HWND watcher = FindWatcher())
          pl::PostMessageW(watcher, watcher::kMsgRemoveClient, reinterpret_cast<pl::WPARAM>(hwnd), 0);
      }
      pl::DestroyWindow(hwnd);
      return 0;
    case pl::WM_SETTINGCHANGE:
      PostIfThere(mainWindow, MSG_REPOSITION, 0, 0);
      PostIfThere(relayTargets.statusWindow, MSG_REPOSITION, 0, 0);
      PostIfThere(relayTargets.closeButton, MSG_REPOSITION, 0, 0);
      PostIfThere(relayTargets.iconsPanel, MSG_REPOSITION, 0, 0);
      return 0;
    case watcher::kMsgEvent:
      PostIfThere(relayTargets.iconsPanel, pl::kTaskbarEvent, wParam, lParam);
      PostIfThere(relayTargets.usageWindow, pl::kTaskbarEvent, wParam, lParam);
      return 0;
  }
  return pl::DefWindowProcW(hwnd, msg, wParam, lParam);
}

pl::DWORD PELK_WINAPI SupervisionThread(void* instance) {
  auto module = static_cast<pl::HMODULE>(instance);
  pl::WNDCLASSW wc{};
  wc.lpfnWndProc = SupervisionWndProc;
  wc.hInstance = module;
  wc.lpszClassName = kSupervisionClass;
  pl::RegisterClassW(&wc);
  pl::HWND hwnd = pl::CreateWindowExW(pl::WS_EX_TOPMOST, kSupervisionClass, u"", pl::WS_BORDER,
                                      0, 0, 1, 1, nullptr, nullptr, module, nullptr);
  if (!hwnd) return 0;
  supervisionWindow = hwnd;
  // Creation connects, which takes a second or two; a stop in that time found no window to
  // close, so the window closes itself and leaves the watcher all the same.
  if (g_stopping) pl::SendMessageW(hwnd, pl::WM_CLOSE, 0, 0);
  pl::MSG msg;
  while (pl::GetMessageW(&msg, hwnd, 0, 0) > 0) {
    pl::TranslateMessage(&msg);
    pl::DispatchMessageW(&msg);
  }
  supervisionWindow = nullptr;
  return 0;
}

bool StartWatcherSupervision(pl::HMODULE instance) {
  if (g_thread) return true;
  g_stopping = false;
  g_thread = pl::CreateThread(nullptr, 0, SupervisionThread, instance, 0, nullptr);
  return g_thread != nullptr;
}

void StopWatcherSupervision() {
  g_stopping = true;
  if (pl::HWND hwnd = supervisionWindow) pl::SendMessageW(hwnd, pl::WM_CLOSE, 0, 0);
  if (g_thread) {
    pl::WaitForSingleObject(g_thread, kThreadEndMs);
    pl::CloseHandle(g_thread);
  }
  g_thread = nullptr;
}
