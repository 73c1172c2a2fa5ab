// The program entry of pelkmenu: start-up, the message loop, shutdown and restart.
#pragma once
#include "platform/types.h"

constexpr int kExitNormal = 0;
constexpr int kExitCommandRan = 33;  // a built-in command from the command line ran

// Runs the program with the command line (without the program name); returns the exit code.
int PelkMenuMain(pl::HMODULE instance, const char16_t* commandLine);
