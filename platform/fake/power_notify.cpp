// Fake power notifications: queues are kernel handles holding a count of pending broadcasts.
// WaitForMultipleObjects sees events through WaitForSingleObject with no time-out, which
// consumes an auto-reset event only when it is the one reported.
#include "platform/fake/power_notify.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "platform/fake/handles.h"
#include "platform/fake/world.h"
#include "platform/power_notify.h"
#include "platform/sync.h"

namespace fake {
namespace {

// Simulates message queues that receive power broadcasts, so a test can drive a loop that waits on
// them. PowerState is shared by the set-up functions and the pl calls and maps queue handles to
// counters and notification handles to their queues. A queue is created first, then marked by
// RequestPowerNotifications; DeliverPowerChange raises the counter of marked queues,
// WaitForMultipleObjects reports a queue whose counter is above zero, and ReadMsgQueue lowers it
// by one. Entries leave the maps through the callbacks handed to NewKernelHandle, not in the
// closing functions themselves.
struct Queue {
  int pending = 0;
  bool notified = false;
};

struct PowerState {
  std::map<std::uintptr_t, Queue> queues;
  std::map<std::uintptr_t, std::uintptr_t> requests;  // notification handle -> queue
  bool failQueues = false;
  bool refuse = false;
};

PowerState& S() { return State<PowerState>(); }

std::uintptr_t Key(pl::HANDLE h) { return reinterpret_cast<std::uintptr_t>(h); }
std::string N(pl::HANDLE h) { return std::to_string(reinterpret_cast<std::intptr_t>(h)); }

Queue* QueueOf(pl::HANDLE h) {
  auto it = S().queues.find(Key(h));
  return it == S().queues.end() ? nullptr : &it->second;
}

}  // namespace

void FailMsgQueues(bool fail) { S().failQueues = fail; }
void RefusePowerNotifications(bool refuse) { S().refuse = refuse; }

int DeliverPowerChange() {
  int n = 0;
  for (auto& [key, queue] : S().queues)
    if (queue.notified) {
      // Broadcasts add up: two deliveries without a read leave pending at 2, and it takes two
      // reads to empty the queue.
      ++queue.pending;
      ++n;
    }
  return n;
}

}  // namespace fake

namespace pl {

HANDLE CreateMsgQueue(const char16_t*, const MSGQUEUEOPTIONS* options) {
  std::string line = "CreateMsgQueue size=" + std::to_string(options ? options->dwSize : 0) +
                     " max=" + std::to_string(options ? options->cbMaxMessage : 0) +
                     " read=" + std::to_string(options && options->bReadAccess ? 1 : 0) + " -> ";
  // Null options count as a failure too, but the line built above still logs them, as size=0 max=0
  // read=0.
  if (fake::S().failQueues || !options) {
    fake::Log(line + "0");
    return nullptr;
  }
  HANDLE h = fake::NewKernelHandle(fake::HandleKind::Sync, [](HANDLE closed) {
    fake::S().queues.erase(fake::Key(closed));
  });
  fake::S().queues[fake::Key(h)] = fake::Queue{};
  fake::Log(line + fake::N(h));
  return h;
}

BOOL ReadMsgQueue(HANDLE queue, void* buffer, DWORD size, DWORD* bytesRead, DWORD, DWORD* flags) {
  fake::Queue* q = fake::QueueOf(queue);
  // A broadcast is three DWORDs, 12 bytes. A size of 11 gives 0 and leaves the broadcast pending
  // for a later read with enough room; bytesRead and flags are then not written.
  const DWORD bytes = q && q->pending > 0 && buffer && size >= 12 ? 12 : 0;
  fake::Log("ReadMsgQueue " + fake::N(queue) + " -> " + std::to_string(bytes));
  if (!bytes) return 0;
  --q->pending;
  const DWORD broadcast[3] = {PBT_POWERINFOCHANGE, 0, 0};
  std::memcpy(buffer, broadcast, sizeof broadcast);
  if (bytesRead) *bytesRead = bytes;
  if (flags) *flags = 0;
  return 1;
}

BOOL CloseMsgQueue(HANDLE queue) {
  if (!fake::QueueOf(queue)) return 0;
  return fake::CloseLogged("CloseMsgQueue", queue);
}

HANDLE RequestPowerNotifications(HANDLE queue, DWORD flags) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%x", unsigned(flags));
  std::string line = "RequestPowerNotifications " + fake::N(queue) + " " + hex + " -> ";
  fake::Queue* q = fake::QueueOf(queue);
  if (!q || fake::S().refuse) {
    fake::Log(line + "0");
    return nullptr;
  }
  q->notified = true;
  HANDLE h = fake::NewKernelHandle(fake::HandleKind::Sync, [](HANDLE closed) {
    auto& requests = fake::S().requests;
    auto it = requests.find(fake::Key(closed));
    if (it == requests.end()) return;
    // The queue may have been closed before its notifications, so it is looked up with find;
    // operator[] would bring the closed queue back as an empty entry.
    auto queue = fake::S().queues.find(it->second);
    if (queue != fake::S().queues.end()) queue->second.notified = false;
    requests.erase(it);
  });
  fake::S().requests[fake::Key(h)] = fake::Key(queue);
  fake::Log(line + fake::N(h));
  return h;
}

DWORD StopPowerNotifications(HANDLE notifications) {
  if (!fake::S().requests.count(fake::Key(notifications))) return 0;
  return fake::CloseLogged("StopPowerNotifications", notifications);
}

// The lowest ready index wins, and with nothing ready the call returns WAIT_TIMEOUT at once,
// whatever time-out was passed. For {event, queue} with the event unset and a broadcast pending,
// the result is WAIT_OBJECT_0 + 1. Waiting leaves pending as it is, so the queue is reported again
// until ReadMsgQueue takes the broadcast.
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL, DWORD) {
  for (DWORD i = 0; i < count; ++i) {
    if (fake::Queue* q = fake::QueueOf(handles[i])) {
      if (q->pending > 0) return WAIT_OBJECT_0 + i;
    } else if (WaitForSingleObject(handles[i], 0) == WAIT_OBJECT_0) {
      return WAIT_OBJECT_0 + i;
    }
  }
  return WAIT_TIMEOUT;
}

}  // namespace pl
