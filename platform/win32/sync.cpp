// Events, mutexes, threads, waits and sleeps on a desktop; device thread priorities mapped to the
// desktop's.
#include "platform/sync.h"
#include "platform/win32/win32.h"

namespace {

// Device priority 0 (time critical) ... 7 (idle), by index.
const int kDesktopPriority[8] = {
    THREAD_PRIORITY_TIME_CRITICAL, THREAD_PRIORITY_HIGHEST, THREAD_PRIORITY_ABOVE_NORMAL,
    THREAD_PRIORITY_NORMAL,        THREAD_PRIORITY_BELOW_NORMAL, THREAD_PRIORITY_LOWEST,
    THREAD_PRIORITY_LOWEST,        THREAD_PRIORITY_IDLE};

}  // namespace

namespace pl {

DWORD GetLastError() { return ::GetLastError(); }
void SetLastError(DWORD error) { ::SetLastError(error); }

HANDLE CreateEventW(void*, BOOL manualReset, BOOL initialState, const char16_t* name) {
  return w32::H<HANDLE>(::CreateEventW(nullptr, manualReset, initialState, w32::W(name)));
}

HANDLE OpenEventW(DWORD access, BOOL inherit, const char16_t* name) {
  return w32::H<HANDLE>(::OpenEventW(access, inherit, w32::W(name)));
}

BOOL SetEvent(HANDLE event) { return ::SetEvent(w32::H<::HANDLE>(event)); }
BOOL ResetEvent(HANDLE event) { return ::ResetEvent(w32::H<::HANDLE>(event)); }
BOOL CloseHandle(HANDLE handle) { return ::CloseHandle(w32::H<::HANDLE>(handle)); }

HANDLE CreateMutexW(void*, BOOL initialOwner, const char16_t* name) {
  return w32::H<HANDLE>(::CreateMutexW(nullptr, initialOwner, w32::W(name)));
}

BOOL ReleaseMutex(HANDLE mutex) { return ::ReleaseMutex(w32::H<::HANDLE>(mutex)); }

// The start routine has the convention and the form Windows starts a thread with.
HANDLE CreateThread(void*, std::size_t stackSize, LPTHREAD_START_ROUTINE start, void* parameter,
                    DWORD flags, DWORD* threadId) {
  if (!start) return nullptr;
  ::DWORD id = 0;
  ::HANDLE h = ::CreateThread(nullptr, stackSize,
                              reinterpret_cast<::LPTHREAD_START_ROUTINE>(start), parameter, flags,
                              &id);
  if (threadId) *threadId = id;
  return w32::H<HANDLE>(h);
}

HANDLE GetCurrentThread() { return w32::H<HANDLE>(::GetCurrentThread()); }

BOOL SetThreadPriority(HANDLE thread, int priority) {
  if (priority < 0 || priority > 7) return 0;
  return ::SetThreadPriority(w32::H<::HANDLE>(thread), kDesktopPriority[priority]);
}

int GetThreadPriority(HANDLE thread) {
  int p = ::GetThreadPriority(w32::H<::HANDLE>(thread));
  for (int i = 0; i < 8; ++i)
    if (kDesktopPriority[i] == p) return i;
  return 3;  // the device's normal priority
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  return ::WaitForSingleObject(w32::H<::HANDLE>(handle), milliseconds);
}

void Sleep(DWORD milliseconds) { ::Sleep(milliseconds); }

}  // namespace pl
