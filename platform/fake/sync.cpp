// Fake events (named ones shared with "other processes"), mutexes, threads that run only when a test
// asks, and sleeps that return at once. A thread outlives its handle, as on the device: closing
// the handle, even from inside the running thread, only forgets the handle.
#include "platform/fake/sync.h"

#include <map>
#include <vector>

#include "platform/fake/handles.h"
#include "platform/fake/world.h"
#include "platform/sync.h"

namespace fake {
namespace {

struct Event {
  std::u16string name;
  bool manual = false;
  bool signalled = false;
};

struct Mutex {
  std::u16string name;
  bool owned = false;  // this process holds it
};

struct Thread {
  pl::LPTHREAD_START_ROUTINE start;
  void* parameter;
  bool started = false;
  bool finished = false;
};

struct SyncState {
  std::map<std::uintptr_t, Event> events;               // open event handles of this process
  std::map<std::uintptr_t, Mutex> mutexes;              // open mutex handles of this process
  std::map<std::u16string, bool> heldElsewhere;         // named mutexes another process holds
  std::vector<Thread> threads;                          // every thread made, in order
  std::map<std::uintptr_t, std::size_t> threadHandles;  // open thread handle -> its thread
  std::map<std::u16string, int> names;  // named event -> holders (handles + outside)
  std::map<std::uintptr_t, int> priorities;
  std::function<void(pl::DWORD)> sleepHook;
  std::function<void(pl::HANDLE)> waitHook;
  pl::DWORD lastError = 0;
  bool failCreate = false;
};

SyncState& S() { return State<SyncState>(); }

std::uintptr_t Key(pl::HANDLE h) { return reinterpret_cast<std::uintptr_t>(h); }

std::string N(pl::HANDLE h) { return std::to_string(reinterpret_cast<std::intptr_t>(h)); }

void ReleaseEvent(pl::HANDLE h) {
  auto it = S().events.find(Key(h));
  if (it == S().events.end()) return;
  if (!it->second.name.empty()) RemoveNamedEvent(it->second.name);
  S().events.erase(it);
}

pl::HANDLE OpenNamed(const std::u16string& name, bool manual, bool signalled) {
  pl::HANDLE h = NewKernelHandle(HandleKind::Sync, ReleaseEvent);
  S().events[Key(h)] = Event{name, manual, signalled};
  if (!name.empty()) ++S().names[name];
  return h;
}

Event* EventOf(pl::HANDLE h) {
  auto it = S().events.find(Key(h));
  return it == S().events.end() ? nullptr : &it->second;
}

Mutex* MutexOf(pl::HANDLE h) {
  auto it = S().mutexes.find(Key(h));
  return it == S().mutexes.end() ? nullptr : &it->second;
}

Thread* ThreadOf(pl::HANDLE h) {
  auto it = S().threadHandles.find(Key(h));
  return it == S().threadHandles.end() ? nullptr : &S().threads[it->second];
}

}  // namespace

void AddNamedEvent(const std::u16string& name) { ++S().names[name]; }

void RemoveNamedEvent(const std::u16string& name) {
  auto it = S().names.find(name);
  if (it != S().names.end() && --it->second <= 0) S().names.erase(it);
}

bool NamedEventExists(const std::u16string& name) { return S().names.count(name) != 0; }

void HoldMutexElsewhere(const std::u16string& name, bool held) {
  S().heldElsewhere[name] = held;
}

bool MutexOwned(const std::u16string& name) {
  for (const auto& [handle, mutex] : S().mutexes)
    if (mutex.name == name && mutex.owned) return true;
  return false;
}

void FailCreateEvent(bool fail) { S().failCreate = fail; }

void OnSleep(std::function<void(pl::DWORD)> hook) { S().sleepHook = std::move(hook); }

void OnWait(std::function<void(pl::HANDLE)> hook) { S().waitHook = std::move(hook); }

// Threads are found by index and copied before they run: a running thread may make threads
// (which grows the list) or close its own handle.
int RunThreads() {
  int n = 0;
  for (std::size_t i = 0, end = S().threads.size(); i < end; ++i) {
    if (S().threads[i].started) continue;
    S().threads[i].started = true;
    const Thread thread = S().threads[i];
    thread.start(thread.parameter);
    S().threads[i].finished = true;
    ++n;
  }
  return n;
}

}  // namespace fake

namespace pl {

using fake::Log;

DWORD GetLastError() { return fake::S().lastError; }
void SetLastError(DWORD error) { fake::S().lastError = error; }

HANDLE CreateEventW(void*, BOOL manualReset, BOOL initialState, const char16_t* name) {
  std::u16string n = name ? name : u"";
  std::string line = "CreateEvent \"" + fake::Utf8(n) + "\" manual=" +
                     std::to_string(manualReset ? 1 : 0) +
                     " initial=" + std::to_string(initialState ? 1 : 0) + " -> ";
  if (fake::S().failCreate) {
    Log(line + "0");
    SetLastError(8);
    return nullptr;
  }
  bool existed = !n.empty() && fake::NamedEventExists(n);
  HANDLE h = fake::OpenNamed(n, manualReset, initialState);
  SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  Log(line + fake::N(h) + (existed ? " exists" : ""));
  return h;
}

HANDLE OpenEventW(DWORD, BOOL, const char16_t* name) {
  std::u16string n = name ? name : u"";
  HANDLE h = nullptr;
  if (!n.empty() && fake::NamedEventExists(n)) h = fake::OpenNamed(n, false, false);
  SetLastError(h ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
  Log("OpenEvent \"" + fake::Utf8(n) + "\" -> " + fake::N(h));
  return h;
}

BOOL SetEvent(HANDLE event) {
  fake::Event* ev = fake::EventOf(event);
  if (!ev) return 0;
  Log("SetEvent " + fake::N(event));
  ev->signalled = true;
  return 1;
}

BOOL ResetEvent(HANDLE event) {
  fake::Event* ev = fake::EventOf(event);
  if (!ev) return 0;
  Log("ResetEvent " + fake::N(event));
  ev->signalled = false;
  return 1;
}

HANDLE CreateMutexW(void*, BOOL initialOwner, const char16_t* name) {
  HANDLE h = fake::NewKernelHandle(fake::HandleKind::Sync, [](HANDLE closed) {
    fake::S().mutexes.erase(fake::Key(closed));
  });
  const std::u16string n = name ? name : u"";
  fake::S().mutexes[fake::Key(h)] =
      fake::Mutex{n, initialOwner && !fake::S().heldElsewhere[n]};
  Log("CreateMutex \"" + fake::Utf8(n) + "\" -> " + fake::N(h));
  return h;
}

BOOL ReleaseMutex(HANDLE mutex) {
  fake::Mutex* m = fake::MutexOf(mutex);
  if (!m || !m->owned) return 0;
  Log("ReleaseMutex " + fake::N(mutex));
  m->owned = false;
  return 1;
}

BOOL CloseHandle(HANDLE handle) { return fake::CloseLogged("CloseHandle", handle); }

HANDLE CreateThread(void*, std::size_t, LPTHREAD_START_ROUTINE start, void* parameter, DWORD,
                    DWORD* threadId) {
  if (!start) return nullptr;
  HANDLE h = fake::NewKernelHandle(fake::HandleKind::Sync, [](HANDLE closed) {
    fake::S().threadHandles.erase(fake::Key(closed));
  });
  fake::S().threadHandles[fake::Key(h)] = fake::S().threads.size();
  fake::S().threads.push_back(fake::Thread{start, parameter});
  if (threadId) *threadId = DWORD(fake::Key(h));
  Log("CreateThread " + fake::N(h));
  return h;
}

HANDLE GetCurrentThread() { return reinterpret_cast<HANDLE>(std::intptr_t(-2)); }

BOOL SetThreadPriority(HANDLE thread, int priority) {
  Log("SetThreadPriority " + fake::N(thread) + " " + std::to_string(priority));
  fake::S().priorities[fake::Key(thread)] = priority;
  return 1;
}

int GetThreadPriority(HANDLE thread) {
  auto& p = fake::S().priorities;
  auto it = p.find(fake::Key(thread));
  return it == p.end() ? THREAD_PRIORITY_NORMAL : it->second;
}

// A manual-reset event stays signalled; an auto-reset one is consumed by the wait; a mutex is
// taken unless another process holds it. Nothing
// else can signal while the test thread waits, so an unsignalled event or a thread that has
// not finished times out at once. Fake processes end as they start (GetExitCodeProcess never
// reports STILL_ACTIVE), so their handles are signalled.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  Log("WaitForSingleObject " + fake::N(handle) + " " + std::to_string(milliseconds));
  if (auto hook = fake::S().waitHook) hook(handle);
  if (fake::Event* ev = fake::EventOf(handle)) {
    if (!ev->signalled) return WAIT_TIMEOUT;
    if (!ev->manual) ev->signalled = false;
    return WAIT_OBJECT_0;
  }
  if (fake::Mutex* m = fake::MutexOf(handle)) {
    if (fake::S().heldElsewhere[m->name]) return WAIT_TIMEOUT;
    m->owned = true;
    return WAIT_OBJECT_0;
  }
  if (fake::Thread* th = fake::ThreadOf(handle)) return th->finished ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
  if (fake::IsKernelHandle(handle, fake::HandleKind::Process)) return WAIT_OBJECT_0;
  SetLastError(ERROR_INVALID_HANDLE);
  return WAIT_FAILED;
}

void Sleep(DWORD milliseconds) {
  Log("Sleep " + std::to_string(milliseconds));
  if (auto hook = fake::S().sleepHook) hook(milliseconds);
}

}  // namespace pl
