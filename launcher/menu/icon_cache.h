// The icon cache: the shell's small icons of the programs and folders that the directly opened
// menus name, gathered once by a low-priority worker at start-up so that drawing a menu need
// not ask the shell for each of them.
#pragma once
#include <cstdint>
#include <string>

#include "launcher/launcher_state.h"
#include "platform/types.h"

// The CRC-32 of the text lower-cased, as UTF-16 code units low byte first.
std::uint32_t IconCacheKey(const std::u16string& text);

// Start-up: a menu to start the build from.
void AddCacheRoot(const std::u16string& menuName);
// Starts BuildIconCache on a thread made suspended, given the lowest priority, then resumed.
void StartIconCacheBuilder();
// The worker's body: scans every root menu, following "#CFG" files and folders; returns 0.
pl::DWORD BuildIconCache();

// The cached icon of path (compared without case), null when there is none or the cache is
// not built yet. The caller must not destroy it.
pl::HICON LookupCachedIcon(const std::u16string& path);

// Destroys the icons and empties every list (at program end); a build still running keeps
// them, as the process is ending anyway.
void ClearIconCache();
