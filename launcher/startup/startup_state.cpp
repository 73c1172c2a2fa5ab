// Definitions of the start-up state.
#include "launcher/startup/startup_state.h"

char16_t programPath[kPathText];
pl::HMODULE programInstance = nullptr;
int dpiX = 96, dpiY = 96;
int smallIconSize = 16, largeIconSize = 32;
pl::HMODULE languageModule = nullptr;
pl::HMODULE imageModule = nullptr;
pl::HANDLE instanceEvent = nullptr;
bool startupLaunch = false;
bool restartOnExit = false;
pl::HWND previousForeground = nullptr;
int windowCreatedCode = 1;
int windowPosX = 0, windowPosY = 0;
StringList ignoreTasks;
StringList keepOpenTasks;
