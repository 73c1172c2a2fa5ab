// The icon cache: the shell's small icons of the programs and folders that the directly opened
// menus name, gathered once by a low-priority worker at start-up so that drawing a menu need
// not ask the shell for each of them.
#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

// The cache's state. Its worker writes entries, visited and readyCount, then ready last;
// drawing reads entries only once ready is non-zero.
struct CachedIcon {
  pl::HICON icon;  // owned by the cache
  std::uint32_t key;
};
struct IconCache {
  std::vector<CachedIcon> entries;
  std::vector<std::uint32_t> visited;     // menu files entered through "#CFG" lines
  std::vector<std::u16string> menuNames;  // where the build starts
  std::atomic<int> readyCount{0};         // 0 while building or empty; then the entries
  std::atomic<bool> building{false};      // from the worker's start to its end
  std::atomic<int> ready{0};              // readyCount once published to drawing
};
extern IconCache iconCache;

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
