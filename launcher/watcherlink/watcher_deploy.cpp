// Deployment of the embedded watcher. Every failure is silent: without a watcher the launcher
// simply gets no window events.
#include "launcher/watcherlink/watcher_deploy.h"

#include "common/files.h"
#include "common/format.h"
#include "common/text.h"
#include "common/watcher_protocol.h"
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

bool IsFile(const char16_t* path) { return GetPathKind(path) == PATH_FILE; }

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
  pl::HRSRC found = pl::FindResourceW(nullptr, u"PELKSW", u"BIN");
  if (!found) return 0;
  pl::HANDLE loaded = pl::LoadResource(nullptr, found);
  const void* bytes = loaded ? pl::LockResource(loaded) : nullptr;
  if (!bytes) return 0;
  pl::HANDLE file = pl::CreateFileW(path, pl::GENERIC_WRITE, 0, nullptr, pl::CREATE_ALWAYS,
                                    pl::FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == pl::INVALID_HANDLE_VALUE) return 0;
  pl::DWORD written = 0;
  pl::WriteFile(file, bytes, pl::SizeofResource(nullptr, found), &written, nullptr);
  pl::CloseHandle(file);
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
  if (!IsFile(path)) ExtractWatcher(path);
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
