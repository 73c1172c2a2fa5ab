// The usage list's own thread and its hidden window "PelkMSmart". The thread owns the list; the
// rest of the launcher posts to the window, queues picked items here, and reads the records for
// the favourites under the usage lock.
//
// The lock: one critical section around the records, the queue of picked items and the
// published addresses. The usage thread holds it while it handles a message; the favourites
// builders hold it while they walk (and thin out) the records. A lock rather than requests by
// message because the builders need the records at once, on the main thread, and a message
// that any program could send must not carry an address we would follow.
#pragma once
#include <string>
#include <vector>

#include "launcher/launcher_messages.h"
#include "launcher/launcher_state.h"
#include "launcher/usage/usage_list.h"
#include "platform/types.h"

// Messages of the usage window. Picked items are not carried by MSG_USAGE_COUNT: their texts
// wait in the queue (QueueUsageCount) and the message only says that there is something to
// take, so one posted by another program changes nothing.
constexpr pl::UINT MSG_USAGE_COUNT = 1025;
constexpr std::uintptr_t kUsagePollTimer = 21;
constexpr pl::UINT kUsagePollMs = 120000;

// The usage thread's state: the list while the thread runs (read only under the usage lock),
// the thread's start-up event, signalled once the usage window exists, the thread itself,
// waited for at the end, and the picked items' command texts waiting for the thread, oldest
// first, under the usage lock.
struct UsageThreadState {
  UsageList* list = nullptr;
  pl::HANDLE startEvent = nullptr;
  pl::HANDLE thread = nullptr;
  std::vector<std::u16string> queue;
};
extern UsageThreadState usageThreadState;

// Holds the usage lock for its lifetime.
class UsageLock {
 public:
  UsageLock();
  ~UsageLock();
  UsageLock(const UsageLock&) = delete;
  UsageLock& operator=(const UsageLock&) = delete;
};

// The window object: every message that changes the list is handled under the lock.
struct UsageWindow {
  UsageList& list;
  pl::LRESULT Handle(pl::HWND window, pl::UINT message, pl::WPARAM wParam, pl::LPARAM lParam);
};

// Start-up: makes the start-up event and the usage thread, unless the thread or its window
// exists.
void StartUsageList();
// A display-only run starts the thread after its menu has been shown (a second thread makes
// the process's first windows slower to make), unless something needs the list before: the
// favourites and the count of a picked item call this, which starts the thread then and waits
// up to 4 s for its window. Nothing in other runs, whose thread runs from start-up.
void NeedUsageList();
// Shutdown: waits for the window of a thread still starting, sends it WM_CLOSE (the window
// saves the list as it goes), then waits for the thread to end.
void EndUsageList();

// The thread's body: loads the list, makes and publishes the window, signals the event, runs
// the window's messages, then unpublishes everything and closes the event.
pl::DWORD RunUsageThread(void* startEvent);

// Item activation: queues a copy of the picked item's command text for the usage thread and
// posts MSG_USAGE_COUNT; nothing when there is no usage window (NeedUsageList first).
void QueueUsageCount(const std::u16string& commandText);
// The queued texts, oldest first, taken out of the queue (the usage thread's side).
std::vector<std::u16string> TakeQueuedUsageCounts();
