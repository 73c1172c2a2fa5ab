// The program entry of pelkmenu: start-up, the message loop, shutdown and restart.
#pragma once
#include "launcher/launcher_state.h"
#include "platform/types.h"

// What start-up keeps for itself between the entry and shutdown.
struct StartupState {
  char16_t programPath[kPathText] = {};  // the program's own file
  int smallIconSize = 16, largeIconSize = 32;
  pl::HANDLE instanceEvent = nullptr;     // held from the instance check until shutdown
  bool startupLaunch = false;             // "#STARTUP": started with the device
  pl::HWND previousForeground = nullptr;  // the foreground window when the process started
};
extern StartupState startupState;

inline constexpr char16_t (&programPath)[kPathText] = startupState.programPath;
inline constexpr int& smallIconSize = startupState.smallIconSize;
inline constexpr int& largeIconSize = startupState.largeIconSize;
inline constexpr pl::HANDLE& instanceEvent = startupState.instanceEvent;
inline constexpr bool& startupLaunch = startupState.startupLaunch;
inline constexpr pl::HWND& previousForeground = startupState.previousForeground;

constexpr int kExitNormal = 0;
constexpr int kExitCommandRan = 33;  // a built-in command from the command line ran

// Runs the program with the command line (without the program name); returns the exit code.
int PelkMenuMain(pl::HMODULE instance, const char16_t* commandLine);
