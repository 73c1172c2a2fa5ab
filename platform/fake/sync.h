// Test set-up of the fake events, threads and sleeps.
//
// Effect log lines (handles in decimal):
//   CreateEvent "<name>" manual=<0|1> initial=<0|1> -> <h>       (" exists" appended when the
//                                                                  name was already in use)
//   OpenEvent "<name>" -> <h|0>
//   SetEvent <h> / ResetEvent <h>
//   CreateMutex "<name>" -> <h> / ReleaseMutex <h>
//   CloseHandle <h>                    (any kernel handle of the fakes: platform/fake/handles.h;
//                                       "CloseHandle <h> -> 0" when it is not open)
//   CreateThread <h>                   (the routine is kept, not run: see RunThreads)
//   SetThreadPriority <h> <priority>   (the current thread's pseudo handle is -2)
//   WaitForSingleObject <h> <ms>       (signalled: a set event, a finished thread, any process;
//                                       WAIT_FAILED for a handle that is not open)
//   Sleep <ms>
#pragma once
#include <functional>
#include <string>

#include "platform/types.h"

namespace fake {

// A named event held by another process: it exists until RemoveNamedEvent.
void AddNamedEvent(const std::u16string& name);
void RemoveNamedEvent(const std::u16string& name);
// Whether an event of that name exists (held by anyone).
bool NamedEventExists(const std::u16string& name);
// While held, waits for a mutex of that name time out (another process keeps it).
void HoldMutexElsewhere(const std::u16string& name, bool held = true);
// Whether this process holds the mutex of that name now.
bool MutexOwned(const std::u16string& name);
// While set, CreateEventW fails (returns null).
void FailCreateEvent(bool fail);

// Called by Sleep with its argument, after logging.
void OnSleep(std::function<void(pl::DWORD)> hook);
// Called by WaitForSingleObject with its handle, after logging and before the handle is
// looked at: what another thread would do while this one waits.
void OnWait(std::function<void(pl::HANDLE)> hook);

// Runs the start routines of the threads created before the call that have not run yet, in
// order, whether their handles are still open or not; returns how many ran. A thread's handle
// is signalled once its routine has returned.
int RunThreads();

}  // namespace fake
