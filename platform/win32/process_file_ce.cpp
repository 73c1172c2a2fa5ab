// The program file of a process on the device: a process handle stands for its module.
#include "platform/process_file.h"
#include "platform/win32/ce_api.h"

namespace pl {

BOOL GetProcessProgramFile(DWORD processId, char16_t* path, DWORD size) {
  ::HANDLE process = ::OpenProcess(0, FALSE, processId);
  if (!process) return FALSE;
  if (!::GetModuleFileNameW(reinterpret_cast<::HMODULE>(process), w32::W(path), size) && size)
    path[0] = 0;
  ::CloseHandle(process);
  return TRUE;
}

}  // namespace pl
