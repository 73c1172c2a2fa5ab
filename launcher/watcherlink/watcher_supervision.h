// The launcher's link to the running watcher: a thread with the hidden window "PelkMWath" that
// registers with the watcher as a client, keeps doing so every 5 minutes, and relays the
// watcher's window events and the system's setting changes to the launcher's windows.
#pragma once
#include <atomic>

#include "platform/types.h"

constexpr pl::UINT kSupervisionTimer = 1111;
constexpr pl::UINT kSupervisionPeriodMs = 300000;

// The supervision window while its thread runs, else null.
extern std::atomic<pl::HWND> supervisionWindow;

// Starts the supervision thread (resident runs only); false when the thread cannot start.
bool StartWatcherSupervision(pl::HMODULE instance);

// Closes the supervision window (sent, so the client is removed before this returns) and waits
// for its thread to end.
void StopWatcherSupervision();

// The thread's body: creates the window and runs its message loop.
pl::DWORD PELK_WINAPI SupervisionThread(void* instance);

// Starts a missing watcher (with "#install #stop") and registers the window as its client.
void Connect(pl::HWND supervision);

// The supervision window's handler.
pl::LRESULT PELK_WINAPI SupervisionWndProc(pl::HWND hwnd, pl::UINT msg, pl::WPARAM wParam,
                                           pl::LPARAM lParam);
