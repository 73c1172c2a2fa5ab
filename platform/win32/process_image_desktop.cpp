// The program file of another process: its full image name, read with the least access.
#include "platform/process_image.h"

#include "platform/win32/win32.h"

namespace pl {

DWORD GetProcessImageFileName(DWORD processId, char16_t* path, DWORD size) {
  if (!path || size == 0) return 0;
  ::HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return 0;
  ::DWORD length = size;
  if (!::QueryFullProcessImageNameW(process, 0, w32::W(path), &length)) length = 0;
  ::CloseHandle(process);
  path[length < size ? length : size - 1] = 0;
  return length;
}

}  // namespace pl
