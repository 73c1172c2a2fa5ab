// Which top-level windows are tasks: the three rejection tests, the keep-open and OK/Cancel
// tests and the operations on tasks that other areas share. Nothing is cached: every test reads
// the window anew, since task operations run only on request.
#pragma once
#include <string>

#include "common/string_list.h"
#include "platform/types.h"

// The task lists the settings name, loaded by LoadTaskLists.
struct TaskListsState {
  StringList ignoreTasks;    // lines of ignoreTasksFile
  StringList keepOpenTasks;  // lines of notCloseTasksFile
};
extern TaskListsState taskListsState;

inline constexpr StringList& ignoreTasks = taskListsState.ignoreTasks;
inline constexpr StringList& keepOpenTasks = taskListsState.keepOpenTasks;

// Tasks for the task menus, switching and closing the current task.
bool IsListedTask(pl::HWND window);
// Windows the close commands may close.
bool IsCloseCandidate(pl::HWND window);
// Application windows for activation, keystrokes, help, full screen and the icons panel.
bool IsAppWindow(pl::HWND window);
// Left alone by the close commands: named in the keep-open list, or null or invisible.
bool IsKeptOpen(pl::HWND window);
// Shell and dialog windows that are dismissed with OK and Cancel instead of being closed.
bool ClosesWithOkCancel(pl::HWND window);
// False for a process the snapshot does not list and for the protected system programs.
bool MayTerminateProcess(pl::DWORD processId);

// The top-level windows in Z order, topmost first: the first one, and the one after window.
pl::HWND FirstTopLevelWindow();
pl::HWND NextTopLevelWindow(pl::HWND window);

// The first window in Z order for which IsAppWindow holds, or null.
pl::HWND FindTopAppWindow();
// Brings FindTopAppWindow's window to the foreground; nothing when there is none.
void ActivateTopAppWindow();
// The first top-level window, in EnumWindows order, of the process; null when it has none.
pl::HWND FindProcessWindow(pl::DWORD processId);

// A task's label: its title (up to 259 characters), else its class name, else "No Name".
std::u16string TaskLabel(pl::HWND window);
// The shell's small icon of the program file of the window's process, or of shell32's when the
// process cannot be opened. With skipShellPrograms, the shell's own programs (gwes.exe,
// shell32.exe) get none: the icons panel shows none of their windows.
pl::HICON TaskIcon(pl::HWND window, bool skipShellPrograms);

// Loads ignoreTasks and keepOpenTasks from the files the settings name, in the program's folder;
// a missing file leaves its list empty.
void LoadTaskLists();
