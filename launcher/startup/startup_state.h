// Process-wide state that start-up prepares for every other part of the launcher.
#pragma once
#include "common/string_list.h"
#include "platform/types.h"

constexpr int kPathText = 260;

extern char16_t programPath[kPathText];  // the program's own file
extern pl::HMODULE programInstance;      // the module instance handed to the entry
extern int dpiX, dpiY;                   // logical pixels per inch of the screen
extern int smallIconSize, largeIconSize;
extern pl::HMODULE languageModule;       // strings are looked up here first
extern pl::HMODULE imageModule;          // pictures of the command items
extern pl::HANDLE instanceEvent;         // held from the instance check until shutdown
extern bool startupLaunch;               // "#STARTUP": started with the device
extern bool restartOnExit;               // set by the restart message
extern pl::HWND previousForeground;      // the foreground window when the process started
extern int windowCreatedCode;            // shell event code of a new top-level window
extern int windowPosX, windowPosY;       // computed position of the main window
extern StringList ignoreTasks;           // lines of ignoreTasksFile
extern StringList keepOpenTasks;         // lines of notCloseTasksFile
