// The worker writes the entries and the visited list, then publishes the count, readyCount and
// iconCache.ready last; the main thread reads entries only after it has seen iconCache.ready
// non-zero, and never writes them. Neither side locks.
#include "launcher/menu/icon_cache.h"

#include "common/crc32.h"
#include "common/files.h"
#include "common/strings.h"
#include "common/text.h"
#include "common/text_file.h"
#include "launcher/menu/menu_file.h"
#include "launcher/menu/menu_text.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/sync.h"
#include "platform/thread_start.h"

// Gathers small icons for the paths named in menu files and finds them again by a checksum of the
// lower-cased path. BuildIconCache scans each name given to AddCacheRoot: ScanMenuFile reads the
// file, ScanLine sorts its lines, and FollowSubMenu leads on to further files. The roots have to
// be added before StartIconCacheBuilder, since the worker walks that list without a lock.
IconCache iconCache;


namespace {

std::u16string PathValue(const std::u16string& line) {
  char16_t value[kMenuText];
  GetBracketed(u"PATH", line.c_str(), value, kMenuText, u'(', u')');
  return value;
}

// The blank that ends the callers' prefixes counts too: "#CMD #PATH(" begins with "#cmd ", "#CMDX"
// does not.
bool BeginsWith(const std::u16string& line, const char16_t* prefix) {
  const std::size_t n = StrLen(prefix);
  return line.size() >= n && CompareNoCaseN(line.c_str(), prefix, int(n)) == 0;
}

// The name itself when it is a file, else the file of that name in the program folder; "" when
// neither exists.
std::u16string LocateMenuFile(const std::u16string& name) {
  if (GetPathKind(name.c_str()) == PATH_FILE) return name;
  char16_t folder[kMenuText];
  GetModuleDir(folder, kMenuText);
  const std::u16string inFolder = std::u16string(folder) + u"\\" + name;
  return GetPathKind(inFolder.c_str()) == PATH_FILE ? inFolder : std::u16string();
}

// A path met twice gets two entries; the lookup returns the first, and both icons are destroyed
// with the list.
void CacheIcon(const std::u16string& path) {
  if (pl::HICON icon = pl::GetSmallFileIcon(path.c_str()))
    iconCache.entries.push_back({icon, IconCacheKey(path)});
}

void CacheFolder(const std::u16string& folder) {
  pl::WIN32_FIND_DATAW found;
  pl::HANDLE find = pl::FindFirstFileW((folder + u"\\*.*").c_str(), &found);
  if (find == pl::INVALID_HANDLE_VALUE) return;
  do {
    const std::u16string name = found.cFileName;
    // "." is the folder itself and ".." its parent; entering either would make the recursion below
    // run in circles.
    if (name == u"." || name == u"..") continue;
    const std::u16string path = folder + u"\\" + name;
    CacheIcon(path);
    if (found.dwFileAttributes & pl::FILE_ATTRIBUTE_DIRECTORY) CacheFolder(path);
  } while (pl::FindNextFileW(find, &found));
  pl::FindClose(find);
}

// Declared ahead because scanning is mutually recursive: a file's lines lead to FollowSubMenu,
// which scans the next file.
void ScanMenuFile(const std::u16string& name);

// A "#CFG" line's file, entered at most once per build.
void FollowSubMenu(const std::u16string& line) {
  const std::u16string value = PathValue(line);
  if (value.empty()) return;
  const std::u16string file = LocateMenuFile(value);
  if (file.empty()) return;
  // Only the file name makes the key, so "\A\games.pkm" and "\B\games.pkm" count as the same menu
  // and the first one met is scanned. Without a backslash, npos + 1 wraps to 0 and the whole name
  // is used.
  const std::uint32_t key = IconCacheKey(file.substr(file.rfind(u'\\') + 1));
  for (std::uint32_t seen : iconCache.visited)
    if (seen == key) return;
  // Noted before the scan, not after it, so that a menu naming itself, or two menus naming each
  // other, cannot recurse without end.
  iconCache.visited.push_back(key);
  ScanMenuFile(file);
}

void ScanLine(const std::u16string& line) {
  if (BeginsWith(line, u"#cmd ")) {
    const std::u16string value = PathValue(line);
    if (GetPathKind(value.c_str()) == PATH_FILE) CacheIcon(value);
  } else if (BeginsWith(line, u"#cfg ")) {
    FollowSubMenu(line);
  } else if (BeginsWith(line, u"#fld ") || BeginsWith(line, u"#insertfld ")) {
    std::u16string value = PathValue(line);
    // Replaced before the test below, as "#PROGRAMS\Games" is no folder until its first word has
    // become a real path.
    ReplaceSpecialFolders(value);
    if (GetPathKind(value.c_str()) == PATH_FOLDER) CacheFolder(value);
  }
}

void ScanMenuFile(const std::u16string& name) {
  if (name.empty()) return;
  // A path from FollowSubMenu has already been located and comes back unchanged; the root names
  // are resolved here.
  const std::u16string file = LocateMenuFile(name);
  if (file.empty()) return;
  TextFile text;
  if (!text.Open(file.c_str(), TextOpen::kReadUpdate)) return;
  char16_t piece[kReadPiece];
  while (text.ReadLine(piece, kReadPiece)) {
    if (piece[0] != u'#') continue;
    std::u16string line;
    for (const char16_t* c = piece; *c; ++c)
      if (*c != u'\n' && *c != u'\r') line += *c;
    ScanLine(line);
  }
}

pl::DWORD PELK_WINAPI BuilderStart(void*) { return BuildIconCache(); }

// Handles given out by LookupCachedIcon are dead after this.
void DestroyEntries() {
  for (const CachedIcon& e : iconCache.entries) pl::DestroyIcon(e.icon);
  iconCache.entries.clear();
}

}  // namespace

std::uint32_t IconCacheKey(const std::u16string& text) {
  std::u16string lower = text;
  for (char16_t& c : lower) c = LowerChar(c);
  Crc32State crc;
  Crc32Init(crc);
  return Crc32UpdateText(crc, lower.c_str());
}

void AddCacheRoot(const std::u16string& menuName) { iconCache.menuNames.push_back(menuName); }

void StartIconCacheBuilder() {
  pl::HANDLE thread =
      pl::CreateThread(nullptr, 0, BuilderStart, nullptr, pl::CREATE_SUSPENDED, nullptr);
  if (!thread) return;
  // Set while the thread is still suspended. Set after the resume, it could overwrite the worker's
  // final false, and ClearIconCache would then refuse for good.
  iconCache.building = true;
  pl::SetThreadPriority(thread, pl::THREAD_PRIORITY_LOWEST);
  pl::ResumeThread(thread);
  // Closing the handle does not stop the thread; nothing here waits for it.
  pl::CloseHandle(thread);
}

pl::DWORD BuildIconCache() {
  // Lookups answer null from here on, while the entries are destroyed and the growing vector may
  // move in memory.
  iconCache.ready = 0;
  iconCache.readyCount = 0;
  DestroyEntries();
  iconCache.visited.clear();
  for (const std::u16string& name : iconCache.menuNames) ScanMenuFile(name);
  iconCache.readyCount = int(iconCache.entries.size());
  // Stored after the last entry was added, so a thread that sees a non-zero value here also sees
  // the finished entries. A build that found no icons leaves it 0.
  iconCache.ready = iconCache.readyCount.load();
  iconCache.building = false;
  return 0;
}

pl::HICON LookupCachedIcon(const std::u16string& path) {
  if (iconCache.ready == 0) return nullptr;
  const std::uint32_t key = IconCacheKey(path);
  for (const CachedIcon& e : iconCache.entries)
    if (e.key == key) return e.icon;
  return nullptr;
}

void ClearIconCache() {
  // The worker may be adding to these lists at this moment, so they are left alone until it has
  // cleared building.
  if (iconCache.building) return;
  iconCache.ready = 0;
  iconCache.readyCount = 0;
  DestroyEntries();
  iconCache.visited.clear();
  iconCache.menuNames.clear();
}
