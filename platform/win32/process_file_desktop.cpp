// The program file of a process on a desktop: its full image name.
#include "platform/process_file.h"
#include "platform/win32/win32.h"

namespace pl {

BOOL GetProcessProgramFile(DWORD processId, char16_t* path, DWORD size) {
  ::HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return FALSE;
  ::DWORD length = size;
  if (!::QueryFullProcessImageNameW(process, 0, w32::W(path), &length) && size) path[0] = 0;
  ::CloseHandle(process);
  return TRUE;
}

}  // namespace pl
