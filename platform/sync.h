// Events, mutexes, threads, waits and sleeping.
#pragma once
#include "platform/types.h"

namespace pl {

using LPTHREAD_START_ROUTINE = DWORD(PELK_WINAPI*)(void* parameter);

constexpr DWORD EVENT_ALL_ACCESS = 0x1F0003;
constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_ABANDONED = 0x80;  // a mutex whose holder ended without releasing it
constexpr DWORD WAIT_TIMEOUT = 0x102;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

// Priorities are the device's numbers (0 highest ... 7 idle); the desktop backend maps them.
constexpr int THREAD_PRIORITY_TIME_CRITICAL = 0;
constexpr int THREAD_PRIORITY_HIGHEST = 1;
constexpr int THREAD_PRIORITY_ABOVE_NORMAL = 2;
constexpr int THREAD_PRIORITY_NORMAL = 3;
constexpr int THREAD_PRIORITY_BELOW_NORMAL = 4;
constexpr int THREAD_PRIORITY_LOWEST = 5;
constexpr int THREAD_PRIORITY_IDLE = 7;

// The last error of the calling thread, set by the calls of this service (CreateEventW
// reports ERROR_ALREADY_EXISTS through it).
DWORD GetLastError();
void SetLastError(DWORD error);

// security is always null here.
HANDLE CreateEventW(void* security, BOOL manualReset, BOOL initialState, const char16_t* name);
HANDLE OpenEventW(DWORD access, BOOL inherit, const char16_t* name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
BOOL CloseHandle(HANDLE handle);

// A named mutex is one lock for every process that opens the name; a wait takes it.
HANDLE CreateMutexW(void* security, BOOL initialOwner, const char16_t* name);
BOOL ReleaseMutex(HANDLE mutex);

HANDLE CreateThread(void* security, std::size_t stackSize, LPTHREAD_START_ROUTINE start,
                    void* parameter, DWORD flags, DWORD* threadId);
HANDLE GetCurrentThread();
BOOL SetThreadPriority(HANDLE thread, int priority);
int GetThreadPriority(HANDLE thread);

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
void Sleep(DWORD milliseconds);

}  // namespace pl
