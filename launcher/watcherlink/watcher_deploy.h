// The watcher program that the launcher carries (resource "BIN" "PELKSW"): writing it to the
// Windows folder, replacing an older copy, asking its version and starting it.
#pragma once
#include "platform/types.h"

// An installed watcher that reports a lower "#version" exit code is replaced.
constexpr int kExpectedWatcherVersion = 9;

// The watcher path: the Windows folder followed by "\pelksw.exe" (out holds 260 characters).
void WatcherPath(char16_t* out);

// Writes the watcher resource to a new file beside path that then replaces it, so path holds
// either its old contents or the whole watcher; 1 once that is done, 0 when the resource is
// missing or the new file cannot be written whole or put in place (the old file then stays).
int ExtractWatcher(const char16_t* path);

// 0 when the file is missing or opens for writing; else the error of the failed open.
pl::DWORD IsFileLocked(const char16_t* path);

// Runs the program at path with "#version" and waits for it; its exit code, 0 if it cannot start.
int QueryWatcherVersion(const char16_t* path);

// Starts the watcher with this command line (extracting the file first when it is missing or
// not as long as the carried program), without waiting; 0, or -1 when the file is still
// missing or the start fails.
int StartWatcher(const char16_t* arguments);

// "#register": makes sure an up-to-date watcher file exists (written again when force is 1) and
// registered; 1 when the watcher file exists afterwards.
int DeployWatcher(int force);

// The running watcher's window, or null.
pl::HWND FindWatcher();
