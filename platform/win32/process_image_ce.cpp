// The program file of another process on the device: GetModuleFileNameW takes the process
// handle in place of a module there.
#include "platform/process_image.h"

#include "platform/win32/ce_api.h"

namespace pl {

DWORD GetProcessImageFileName(DWORD processId, char16_t* path, DWORD size) {
  if (!path || size == 0) return 0;
  ::HANDLE process = ::OpenProcess(0, FALSE, processId);
  if (!process) return 0;
  ::DWORD length = ::GetModuleFileNameW(reinterpret_cast<::HMODULE>(process), w32::W(path), size);
  ::CloseHandle(process);
  return length;
}

}  // namespace pl
