// Deployment of the embedded watcher. Every failure is silent: without a watcher the launcher
// simply gets no window events.
#include "launcher/watcherlink/watcher_deploy.h"

#include <string>

#include "common/files.h"
#include "common/format.h"
#include "common/text.h"
#include "common/watcher_protocol.h"
#include "platform/file_replace.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/shell_folders.h"
#include "platform/sync.h"
#include "platform/system.h"
#include "platform/window.h"

namespace {

constexpr int kWindowsFolder = 36;  // CSIDL_WINDOWS

// The copy set aside while it was in use. It lies beside the watcher path (on the device both
// are in "\Windows"), so that the move never crosses volumes.
void OldCopyPath(char16_t* out) {
  pl::SHGetSpecialFolderPath(nullptr, out, kWindowsFolder, 0);
  AppendTruncated(out, 260, u"\\pelksw.old");
}

// Where the watcher is written before it takes the watcher's name: a write cut short (power
// loss, a reset) leaves this file, never a part-written watcher. A second writer at the same
// moment cannot open it (no sharing) and writes nothing.
std::u16string NewCopyPath(const char16_t* path) { return std::u16string(path) + u".new"; }

bool IsFile(const char16_t* path) { return GetPathKind(path) == PATH_FILE; }

// The carried watcher: its bytes and their count; false without the resource.
bool CarriedWatcher(const void** bytes, pl::DWORD* size) {
  pl::HRSRC found = pl::FindResourceW(nullptr, u"PELKSW", u"BIN");
  if (!found) return false;
  pl::HANDLE loaded = pl::LoadResource(nullptr, found);
  *bytes = loaded ? pl::LockResource(loaded) : nullptr;
  *size = pl::SizeofResource(nullptr, found);
  return *bytes != nullptr;
}

// A watcher file that can be run: there, and as long as the carried program (a file left
// empty or short by an earlier write is written again).
bool IsSoundWatcher(const char16_t* path) {
  const void* bytes = nullptr;
  pl::DWORD size = 0;
  return IsFile(path) && (!CarriedWatcher(&bytes, &size) || GetFileSize(path) == size);
}

// Starts path with the command line, handing back the process handle when wanted; false on failure.
bool Run(const char16_t* path, const char16_t* arguments, pl::HANDLE* process) {
  char16_t application[260], commandLine[260];
  FormatText(application, 260, u"%s", path);
  CopyTruncated(commandLine, 260, arguments);
  pl::PROCESS_INFORMATION info{};
  if (!pl::CreateProcessW(application, commandLine, nullptr, nullptr, 0, 0, nullptr, nullptr,
                          nullptr, &info))
    return false;
  pl::CloseHandle(info.hThread);
  if (process) *process = info.hProcess;
  else pl::CloseHandle(info.hProcess);
  return true;
}

}  // namespace

void WatcherPath(char16_t* out) {
  pl::SHGetSpecialFolderPath(nullptr, out, kWindowsFolder, 0);
  AppendTruncated(out, 260, u"\\pelksw.exe");
}

int ExtractWatcher(const char16_t* path) {
  const void* bytes = nullptr;
  pl::DWORD size = 0;
  if (!CarriedWatcher(&bytes, &size)) return 0;
  const std::u16string fresh = NewCopyPath(path);
  pl::HANDLE file = pl::CreateFileW(fresh.c_str(), pl::GENERIC_WRITE, 0, nullptr,
                                    pl::CREATE_ALWAYS, pl::FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == pl::INVALID_HANDLE_VALUE) return 0;
  pl::DWORD written = 0;
  const bool whole = pl::WriteFile(file, bytes, size, &written, nullptr) && written == size;
  pl::CloseHandle(file);
  if (!whole || !pl::MoveFileExW(fresh.c_str(), path, pl::MOVEFILE_REPLACE_EXISTING)) {
    pl::DeleteFileW(fresh.c_str());
    return 0;
  }
  return 1;
}

pl::DWORD IsFileLocked(const char16_t* path) {
  if (!IsFile(path)) return 0;
  pl::HANDLE file = pl::CreateFileW(path, pl::GENERIC_WRITE, pl::FILE_SHARE_WRITE, nullptr,
                                    pl::OPEN_EXISTING, pl::FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == pl::INVALID_HANDLE_VALUE) return pl::GetLastError();
  pl::CloseHandle(file);
  return 0;
}

int QueryWatcherVersion(const char16_t* path) {
  pl::HANDLE process = nullptr;
  if (!Run(path, u"#version", &process)) return 0;
  pl::WaitForSingleObject(process, pl::INFINITE);
  pl::DWORD code = 0;
  pl::GetExitCodeProcess(process, &code);
  pl::CloseHandle(process);
  return int(code);
}

int StartWatcher(const char16_t* arguments) {
  char16_t path[260];
  WatcherPath(path);
  if (!IsSoundWatcher(path)) ExtractWatcher(path);
  if (!IsFile(path)) return -1;
  return Run(path, arguments, nullptr) ? 0 : -1;
}

int DeployWatcher(int force) {
  char16_t path[260], oldCopy[260];
  WatcherPath(path);
  OldCopyPath(oldCopy);
  pl::DeleteFileW(oldCopy);
  if (IsFile(path) && QueryWatcherVersion(path) < kExpectedWatcherVersion) {
    StartWatcher(u"#unload");
    if (IsFileLocked(path)) pl::MoveFileW(path, oldCopy);
    ExtractWatcher(path);
    StartWatcher(u"#register");
  }
  if (!IsFile(path) || force == 1) {
    ExtractWatcher(path);
    StartWatcher(u"#register");
  }
  return IsFile(path) ? 1 : 0;
}

pl::HWND FindWatcher() { return pl::FindWindowW(watcher::kWatcherClass, nullptr); }
