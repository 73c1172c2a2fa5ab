// The watcher program as one call, for the program entry (which cannot see the common headers).
#pragma once
#include "platform/types.h"

namespace watcher {

// The whole program: command line, hook, window and message loop; returns its exit code.
int WatcherMain(pl::HMODULE instance, const char16_t* commandLine);

}  // namespace watcher
