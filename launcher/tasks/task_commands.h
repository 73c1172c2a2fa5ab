// The task menus and the task commands: switching to a task, closing one, all or all but the
// current task, bringing the next task or the Today screen forward, and stopping programs by
// name. Everything runs on the main thread; the close steps wait with Sleep as they go.
#pragma once
#include "launcher/menu/menu_item.h"

// What the tasks menu takes from the command table above it, handed down at start-up
// (LinkAreas): the item of the command row named, added to menuItems. Null adds nothing.
struct TaskMenuHooks {
  void (*addCommandRow)(const char16_t* name) = nullptr;
};
extern TaskMenuHooks taskMenuHooks;

enum class TasksMenuMode {
  kSwitch,  // "#TASKS": picking a task brings it forward
  kClose,   // "#CLOSETASKS": picking a task closes it
  kInsert,  // "#INSERTTASKS": the tasks alone, appended to the menu being loaded
};

// Fills menuItems with the tasks (and, but for kInsert, the close commands, "Today" and ".."
// back to lastMenuName); returns the number of items in menuItems.
int BuildTasksMenu(TasksMenuMode mode);

// Closes the current task: the topmost task or close candidate, when it may be closed.
void CloseCurrentTask();

// Brings the window forward and presses Ctrl+Q, the device's key for closing a program.
void PressCloseKeys(pl::HWND window);
// Ends the process with exit code 1; with spareProtected, not the system's own programs.
void EndProcess(pl::DWORD processId, bool spareProtected);

// Handlers of the command table.
int CloseAll(MenuItem& item);                 // "#CLOSEA"
int CloseAllButCurrent(MenuItem& item);       // "#CLOSEB"
int CloseCurrentTaskCommand(MenuItem& item);  // "#CLOSEC"
int SwitchToNextTask(MenuItem& item);         // "#NEXTTASK"
int BringTodayForward(MenuItem& item);        // "#TOTODAY"
int StopProcesses(MenuItem& item);            // "#STOPPROC": the programs named by #TEXT(...)
