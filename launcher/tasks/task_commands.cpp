// Task menus and commands. Windows are collected first and closed afterwards, since closing
// one changes the Z order that the walk follows.
#include "launcher/tasks/task_commands.h"

#include <vector>

#include "common/programs.h"
#include "platform/shell_classes.h"
#include "common/strings.h"
#include "launcher/launcher_state.h"
#include "launcher/menu/menu_text.h"
#include "launcher/settings/display_settings.h"
#include "launcher/tasks/task_tests.h"
#include "platform/keyboard.h"
#include "platform/shell_messages.h"
#include "platform/sync.h"
#include "platform/task_control.h"
#include "platform/window.h"

TaskMenuHooks taskMenuHooks;

namespace {

constexpr std::size_t kCloseWindows = 64;     // "#CLOSEA" and "#CLOSEB" consider no more
constexpr std::size_t kNextTaskWindows = 40;  // "#NEXTTASK" considers no more
constexpr std::size_t kRememberedTasks = 50;  // the tasks menu's duplicate test
constexpr int kClassTestText = 32;
constexpr std::size_t kStopNamesText = 256;

// The waits between the close steps of one window, per operation.
struct CloseSteps {
  bool closeAtOnce;          // WM_CLOSE right after Ctrl+Q (else only after the first wait)
  pl::DWORD firstWait;
  bool secondCloseWhenKill;  // the second WM_CLOSE only when tasks may be killed
  pl::DWORD lastWait;
};
constexpr CloseSteps kCloseAllSteps{true, 100, false, 500};
constexpr CloseSteps kCloseOthersSteps{true, 100, true, 300};
constexpr CloseSteps kCloseOneSteps{false, 100, false, 300};

bool Gone(pl::HWND window) { return !pl::IsWindow(window); }

void PostClose(pl::HWND window) { pl::PostMessageW(window, pl::WM_CLOSE, 0, 0); }

void CloseTask(pl::HWND window, const CloseSteps& steps) {
  PressCloseKeys(window);
  if (steps.closeAtOnce) {
    if (Gone(window)) return;
    PostClose(window);
  }
  pl::Sleep(steps.firstWait);
  if (Gone(window)) return;
  if (steps.secondCloseWhenKill && !displaySettings.killTasks) return;
  PostClose(window);
  pl::Sleep(steps.lastWait);
  if (Gone(window) || !displaySettings.killTasks) return;
  pl::DWORD processId = 0;
  pl::GetWindowThreadProcessId(window, &processId);
  EndProcess(processId, true);
}

// The windows of Z order, topmost first, for which take holds, at most limit of them.
template <class Test>
std::vector<pl::HWND> CollectWindows(std::size_t limit, Test take) {
  std::vector<pl::HWND> windows;
  for (pl::HWND w = FirstTopLevelWindow(); w && windows.size() < limit; w = NextTopLevelWindow(w))
    if (take(w)) windows.push_back(w);
  return windows;
}

// The first window in Z order that is a task or a close candidate.
pl::HWND FindCurrentTask() {
  for (pl::HWND w = FirstTopLevelWindow(); w; w = NextTopLevelWindow(w))
    if (IsCloseCandidate(w) || IsListedTask(w)) return w;
  return nullptr;
}

void CloseOthers(pl::HWND spared, const CloseSteps& steps) {
  const std::vector<pl::HWND> windows = CollectWindows(kCloseWindows, [spared](pl::HWND w) {
    return w != spared && IsCloseCandidate(w) && !IsKeptOpen(w);
  });
  for (pl::HWND w : windows) CloseTask(w, steps);
}

// Brings the window forward, once more when the first attempt did not take.
void BringForward(pl::HWND window, pl::DWORD wait) {
  pl::SetForegroundWindow(window);
  pl::Sleep(wait);
  if (pl::GetForegroundWindow() != window) pl::SetForegroundWindow(window);
}

int SwitchToTask(MenuItem& item) {
  BringForward(item.window, 2);
  return 0;
}

int CloseOneTask(MenuItem& item) {
  if (IsCloseCandidate(item.window) && IsListedTask(item.window))
    CloseTask(item.window, kCloseOneSteps);
  return 0;
}

void AddTaskItems(ItemHandler action) {
  std::vector<pl::HWND> listed;
  for (pl::HWND w = FirstTopLevelWindow(); w; w = NextTopLevelWindow(w)) {
    if (!IsListedTask(w)) continue;
    char16_t className[kClassTestText] = u"";
    pl::GetClassNameW(w, className, kClassTestText);
    if (IsShellWindowClass(className)) continue;
    bool duplicate = false;
    for (pl::HWND other : listed) duplicate = duplicate || pl::SameApplication(w, other);
    if (duplicate) continue;
    std::unique_ptr<MenuItem> item = NewItem(KIND_TASK);
    if (!item) return;
    item->label = TaskLabel(w);
    item->window = w;
    item->handler = action;
    AddItem(std::move(item));
    if (listed.size() < kRememberedTasks) listed.push_back(w);
  }
}

void AddCommandRow(const char16_t* name) {
  if (taskMenuHooks.addCommandRow) taskMenuHooks.addCommandRow(name);
}

// A menu that the program was started to show has nothing to go back to.
bool StartedForMenu(TasksMenuMode mode) {
  const DisplaySettings& s = displaySettings;
  return mode == TasksMenuMode::kClose ? s.tasksMode || s.closeTasksMode : s.tasksMode != 0;
}

bool IsNameSeparator(char16_t c) { return c == u',' || c == u';' || c == u'\r' || c == u'\n'; }

std::vector<std::u16string> SplitNames(const std::u16string& text) {
  std::vector<std::u16string> names;
  std::u16string name;
  for (char16_t c : text + u';') {
    if (!IsNameSeparator(c)) {
      name += c;
    } else if (!name.empty()) {
      names.push_back(name);
      name.clear();
    }
  }
  return names;
}

void StopProcess(pl::DWORD processId) {
  if (pl::HWND window = FindProcessWindow(processId)) {
    PressCloseKeys(window);
    if (!Gone(window)) {
      PostClose(window);
      pl::Sleep(350);
    }
  }
  EndProcess(processId, false);
}

}  // namespace

// Ctrl+Q, the device's key for closing a program, to the window brought forward.
void PressCloseKeys(pl::HWND window) {
  pl::SetForegroundWindow(window);
  pl::keybd_event(pl::VK_CONTROL, 0, 0, 1);
  pl::keybd_event('Q', 0, 0, 1);
  pl::keybd_event('Q', 0, pl::KEYEVENTF_KEYUP, 1);
  pl::keybd_event(pl::VK_CONTROL, 0, pl::KEYEVENTF_KEYUP, 1);
}

// Ends the process with exit code 1; with spareProtected, not the system's own programs.
void EndProcess(pl::DWORD processId, bool spareProtected) {
  pl::HANDLE process = pl::OpenProcess(pl::PROCESS_TERMINATE, 0, processId);
  if (!process) return;
  if (!spareProtected || MayTerminateProcess(processId)) pl::TerminateProcess(process, 1);
  pl::CloseHandle(process);
}

int BuildTasksMenu(TasksMenuMode mode) {
  if (mode == TasksMenuMode::kInsert) {
    AddTaskItems(SwitchToTask);
    return static_cast<int>(menuItems.size());
  }
  ClearMenuItems();
  AddTaskItems(mode == TasksMenuMode::kClose ? CloseOneTask : SwitchToTask);
  MakeSeparatorItem();
  for (const char16_t* name : {u"#CLOSEA", u"#CLOSEB", u"#CLOSEC"}) AddCommandRow(name);
  MakeSeparatorItem();
  AddCommandRow(u"#TOTODAY");
  MakeSeparatorItem();
  if (!StartedForMenu(mode)) MakeReturnItem(u"..", lastMenuName);
  return static_cast<int>(menuItems.size());
}

void CloseCurrentTask() {
  pl::HWND current = FindCurrentTask();
  if (current && IsCloseCandidate(current)) CloseTask(current, kCloseOneSteps);
}

int CloseAll(MenuItem&) {
  CloseOthers(nullptr, kCloseAllSteps);
  return 0;
}

int CloseAllButCurrent(MenuItem&) {
  CloseOthers(FindCurrentTask(), kCloseOthersSteps);
  return 0;
}

int CloseCurrentTaskCommand(MenuItem&) {
  CloseCurrentTask();
  return 0;
}

int SwitchToNextTask(MenuItem&) {
  const std::vector<pl::HWND> tasks = CollectWindows(kNextTaskWindows, IsListedTask);
  if (tasks.empty()) return 0;
  std::size_t chosen = tasks.size() - 1;
  while (chosen > 0 && pl::SameApplication(tasks[chosen], pl::GetForegroundWindow())) --chosen;
  BringForward(tasks[chosen], 5);
  return 0;
}

int BringTodayForward(MenuItem&) {
  if (pl::HWND today = pl::FindWindowW(kTodayClass, kTodayTitle))
    pl::SetForegroundWindow(today);
  return 0;
}

int StopProcesses(MenuItem& item) {
  const std::u16string names = Bracketed(u"#TEXT", item.commandText).substr(0, kStopNamesText - 1);
  const pl::BOOL previousMode = pl::SetKMode(1);
  for (const std::u16string& name : SplitNames(names)) {
    const ProcessSnapshot snapshot = TakeProcessSnapshot();
    for (std::uint32_t i = 0; i < snapshot.count; ++i)
      if (CompareNoCase(snapshot.At(i).szExeFile, name.c_str()) == 0)
        StopProcess(snapshot.At(i).th32ProcessID);
  }
  pl::SetKMode(previousMode);
  pl::SendMessageW(pl::GetDesktopWindow(), pl::WM_SETTINGCHANGE, pl::kTodayItemsChanged, 0);
  return 0;
}
