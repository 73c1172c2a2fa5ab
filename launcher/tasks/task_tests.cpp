// The task tests. The three rejection tests share one table: each row names what it looks at and
// which of the tests it rejects the window for.
#include "launcher/tasks/task_tests.h"

#include "common/files.h"
#include "common/programs.h"
#include "platform/shell_classes.h"
#include "common/strings.h"
#include "common/text.h"
#include "launcher/launcher_messages.h"
#include "launcher/launcher_state.h"
#include "launcher/resources/string_table.h"
#include "launcher/settings/display_settings.h"
#include "platform/draw.h"
#include "platform/process_file.h"
#include "platform/window.h"

TaskListsState taskListsState;

namespace {

// Class names and titles are tested on their first 63 characters.
constexpr int kTestText = 64;
constexpr int kLabelText = 260;

enum TestMask : unsigned char { kListed = 1, kClose = 2, kApp = 4, kAll = kListed | kClose | kApp };

enum class Look : unsigned char {
  kClassIs,        // class name equals text exactly
  kClassContains,  // class name contains text, without regard to case
  kTitleContains,  // title contains text, without regard to case
  kUntitledClass,  // class name equals text and the title is empty
  kIgnoreListed,   // class name or title is a line of the ignore list
};

struct RejectRow {
  Look look;
  const char16_t* text;
  unsigned char rejects;
};

constexpr RejectRow kRejectRows[] = {
    {Look::kUntitledClass, u"Dialog", kListed | kClose},
    {Look::kClassIs, kExplorerClass, kListed | kClose},
    {Look::kClassIs, kTodayClass, kClose},
    {Look::kIgnoreListed, nullptr, kListed | kApp},
    {Look::kClassIs, kTopBarClass, kAll},
    {Look::kClassIs, u"SipWndClass", kAll},
    {Look::kClassIs, u"SipBackDropWndClass", kAll},
    {Look::kClassIs, u"menu_worker", kAll},
    {Look::kClassIs, u"MSPOutlook", kListed},
    {Look::kClassIs, u"MS_SIPBUTTON", kAll},
    {Look::kClassIs, u"PelkMBatt", kAll},
    {Look::kClassIs, u"PelkMClose", kAll},
    {Look::kClassIs, u"PelkMIcons", kAll},
    {Look::kClassIs, u"MNU", kListed | kApp},
    {Look::kClassIs, u"MSClog", kListed | kApp},
    {Look::kClassContains, u"cursorwindow", kAll},
    {Look::kClassContains, u"cgrkbdclass", kAll},
    {Look::kClassContains, u"pw_inputpanel_class", kAll},
    {Look::kClassContains, u"MS_SOFTKEY", kAll},
    {Look::kTitleContains, u"MS_SOFTKEY", kAll},
    {Look::kClassIs, kMainWindowClass, kAll},
};

const char16_t* const kProtectedPrograms[] = {u"gwes.exe", u"device.exe", u"filesys.exe",
                                              u"shell32.exe", u"services.exe"};

struct WindowTexts {
  char16_t className[kTestText];
  char16_t title[kTestText];
};

// A text that fails to read (the window has gone meanwhile, or there is none) is empty: the
// buffer is left as it was by a failed read.
void ReadClass(pl::HWND window, char16_t (&className)[kTestText]) {
  if (pl::GetClassNameW(window, className, kTestText) <= 0) className[0] = 0;
}

WindowTexts ReadTexts(pl::HWND window) {
  WindowTexts t;
  ReadClass(window, t.className);
  if (pl::GetWindowTextW(window, t.title, kTestText) <= 0) t.title[0] = 0;
  return t;
}

bool InList(const StringList& list, const char16_t* text) {
  for (std::uint32_t i = 0; i < list.count; ++i)
    if (CompareNoCase(list.At(i), text) == 0) return true;
  return false;
}

bool NamedIn(const StringList& list, const WindowTexts& t) {
  return InList(list, t.className) || InList(list, t.title);
}

bool RowApplies(const RejectRow& row, const WindowTexts& t) {
  switch (row.look) {
    case Look::kClassIs: return IsClass(t.className, row.text);
    case Look::kClassContains: return FindNoCase(t.className, row.text) != nullptr;
    case Look::kTitleContains: return FindNoCase(t.title, row.text) != nullptr;
    case Look::kUntitledClass: return t.title[0] == 0 && IsClass(t.className, row.text);
    case Look::kIgnoreListed: return NamedIn(ignoreTasks, t);
  }
  return false;
}

bool PassesTest(pl::HWND window, unsigned char test) {
  if (!window || !pl::IsWindowVisible(window)) return false;
  const WindowTexts t = ReadTexts(window);
  for (const RejectRow& row : kRejectRows)
    if ((row.rejects & test) && RowApplies(row, t)) return false;
  return true;
}

void LoadTaskList(StringList& list, const char16_t* fileName) {
  list.Clear();
  char16_t path[kPathText];
  GetModuleDir(path, kPathText);
  AppendTruncated(path, kPathText, u"\\");
  AppendTruncated(path, kPathText, fileName);
  list.LoadFromFile(path);
}

}  // namespace

bool IsListedTask(pl::HWND window) { return PassesTest(window, kListed); }
bool IsCloseCandidate(pl::HWND window) { return PassesTest(window, kClose); }
bool IsAppWindow(pl::HWND window) { return PassesTest(window, kApp); }

bool IsKeptOpen(pl::HWND window) {
  if (!window || !pl::IsWindowVisible(window)) return true;
  return NamedIn(keepOpenTasks, ReadTexts(window));
}

bool ClosesWithOkCancel(pl::HWND window) {
  if (!window) return false;
  if (pl::DWORD(pl::GetWindowLongW(window, pl::GWL_EXSTYLE)) & pl::WS_EX_CAPTIONOKBTN) return false;
  char16_t className[kTestText];
  ReadClass(window, className);
  if (IsShellWindowClass(className)) return true;
  if (!IsClass(className, u"Dialog")) return false;
  char16_t nextClass[kTestText];
  ReadClass(pl::GetWindow(window, pl::GW_HWNDNEXT), nextClass);
  return IsClass(nextClass, u"Worker") || FindNoCase(nextClass, u"MS_SOFTKEY") != nullptr;
}

bool MayTerminateProcess(pl::DWORD processId) {
  char16_t program[kLabelText];
  if (!FindProgramName(processId, program)) return false;
  for (const char16_t* name : kProtectedPrograms)
    if (CompareNoCase(program, name) == 0) return false;
  return true;
}

pl::HWND FirstTopLevelWindow() { return pl::GetWindow(pl::GetDesktopWindow(), pl::GW_CHILD); }
pl::HWND NextTopLevelWindow(pl::HWND window) { return pl::GetWindow(window, pl::GW_HWNDNEXT); }

pl::HWND FindTopAppWindow() {
  for (pl::HWND w = FirstTopLevelWindow(); w; w = NextTopLevelWindow(w))
    if (IsAppWindow(w)) return w;
  return nullptr;
}

void ActivateTopAppWindow() {
  if (pl::HWND w = FindTopAppWindow()) pl::SetForegroundWindow(w);
}

namespace {

struct ProcessWindowSearch {
  pl::DWORD processId;
  pl::HWND found;
};

pl::BOOL PELK_WINAPI MatchProcessWindow(pl::HWND window, pl::LPARAM param) {
  auto* search = reinterpret_cast<ProcessWindowSearch*>(param);
  pl::DWORD owner = 0;
  pl::GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId) return 1;
  search->found = window;
  return 0;
}

}  // namespace

pl::HWND FindProcessWindow(pl::DWORD processId) {
  ProcessWindowSearch search{processId, nullptr};
  pl::EnumWindows(MatchProcessWindow, reinterpret_cast<pl::LPARAM>(&search));
  return search.found;
}

std::u16string TaskLabel(pl::HWND window) {
  char16_t text[kLabelText];
  if (pl::GetWindowTextW(window, text, kLabelText) > 0) return text;
  if (pl::GetClassNameW(window, text, kLabelText) > 0) return text;
  return LoadText(kStrNoName);
}

pl::HICON TaskIcon(pl::HWND window, bool skipShellPrograms) {
  pl::DWORD processId = 0;
  pl::GetWindowThreadProcessId(window, &processId);
  char16_t path[kPathText];
  if (!pl::GetProcessProgramFile(processId, path, kPathText))
    return pl::GetSmallFileIcon(u"\\windows\\shell32.exe");
  if (skipShellPrograms &&
      (ContainsNoCase(path, u"gwes.exe") || ContainsNoCase(path, u"shell32.exe")))
    return nullptr;
  return pl::GetSmallFileIcon(path);
}

void LoadTaskLists() {
  LoadTaskList(ignoreTasks, displaySettings.ignoreTasksFile);
  LoadTaskList(keepOpenTasks, displaySettings.notCloseTasksFile);
}
