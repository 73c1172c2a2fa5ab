// The shell's recent-program list, kept as a device shell keeps it.
#pragma once

namespace devshell {

// From now on, the program of every new top-level window of another process goes in front of
// HKCU "SOFTWARE\Microsoft\Shell\TaskSwitch" (values "0" to "8", most recent first, each
// program once). Needs the caller's message loop.
void KeepRecentList();

}  // namespace devshell
