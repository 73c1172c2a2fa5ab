// Fake events (named ones shared with "other processes"), threads that run only when a test
// asks, and sleeps that return at once.
#include "platform/fake/sync.h"

#include <map>
#include <vector>

#include "platform/fake/world.h"
#include "platform/sync.h"

namespace fake {
namespace {

struct Event {
  std::u16string name;
  bool manual = false;
  bool signalled = false;
};

struct Thread {
  pl::LPTHREAD_START_ROUTINE start;
  void* parameter;
  bool ran = false;
};

struct SyncState {
  std::map<std::uintptr_t, Event> events;       // open event handles of this process
  std::map<std::uintptr_t, Thread> threads;
  std::map<std::u16string, int> names;           // named event -> holders (handles + outside)
  std::map<std::uintptr_t, int> priorities;
  std::function<void(pl::DWORD)> sleepHook;
  std::uintptr_t next = 0x1000;
  pl::DWORD lastError = 0;
  bool failCreate = false;
};

SyncState& S() { return State<SyncState>(); }

std::string N(pl::HANDLE h) { return std::to_string(reinterpret_cast<std::intptr_t>(h)); }

pl::HANDLE NewHandle() { return reinterpret_cast<pl::HANDLE>(S().next++); }

pl::HANDLE OpenNamed(const std::u16string& name, bool manual, bool signalled) {
  pl::HANDLE h = NewHandle();
  S().events[reinterpret_cast<std::uintptr_t>(h)] = Event{name, manual, signalled};
  if (!name.empty()) ++S().names[name];
  return h;
}

}  // namespace

void AddNamedEvent(const std::u16string& name) { ++S().names[name]; }

void RemoveNamedEvent(const std::u16string& name) {
  auto it = S().names.find(name);
  if (it != S().names.end() && --it->second <= 0) S().names.erase(it);
}

bool NamedEventExists(const std::u16string& name) { return S().names.count(name) != 0; }

void FailCreateEvent(bool fail) { S().failCreate = fail; }

void OnSleep(std::function<void(pl::DWORD)> hook) { S().sleepHook = std::move(hook); }

int RunThreads() {
  int n = 0;
  for (auto& [h, t] : S().threads) {
    if (t.ran) continue;
    t.ran = true;
    t.start(t.parameter);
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
  auto it = fake::S().events.find(reinterpret_cast<std::uintptr_t>(event));
  if (it == fake::S().events.end()) return 0;
  Log("SetEvent " + fake::N(event));
  it->second.signalled = true;
  return 1;
}

BOOL ResetEvent(HANDLE event) {
  auto it = fake::S().events.find(reinterpret_cast<std::uintptr_t>(event));
  if (it == fake::S().events.end()) return 0;
  Log("ResetEvent " + fake::N(event));
  it->second.signalled = false;
  return 1;
}

BOOL CloseHandle(HANDLE handle) {
  auto key = reinterpret_cast<std::uintptr_t>(handle);
  auto& s = fake::S();
  auto ev = s.events.find(key);
  if (ev != s.events.end()) {
    if (!ev->second.name.empty()) fake::RemoveNamedEvent(ev->second.name);
    s.events.erase(ev);
  } else if (!s.threads.erase(key)) {
    return 0;
  }
  Log("CloseHandle " + fake::N(handle));
  return 1;
}

HANDLE CreateThread(void*, std::size_t, LPTHREAD_START_ROUTINE start, void* parameter, DWORD,
                    DWORD* threadId) {
  if (!start) return nullptr;
  HANDLE h = fake::NewHandle();
  fake::S().threads[reinterpret_cast<std::uintptr_t>(h)] = fake::Thread{start, parameter};
  if (threadId) *threadId = DWORD(reinterpret_cast<std::uintptr_t>(h));
  Log("CreateThread " + fake::N(h));
  return h;
}

HANDLE GetCurrentThread() { return reinterpret_cast<HANDLE>(std::intptr_t(-2)); }

BOOL SetThreadPriority(HANDLE thread, int priority) {
  Log("SetThreadPriority " + fake::N(thread) + " " + std::to_string(priority));
  fake::S().priorities[reinterpret_cast<std::uintptr_t>(thread)] = priority;
  return 1;
}

int GetThreadPriority(HANDLE thread) {
  auto& p = fake::S().priorities;
  auto it = p.find(reinterpret_cast<std::uintptr_t>(thread));
  return it == p.end() ? THREAD_PRIORITY_NORMAL : it->second;
}

// A manual-reset event stays signalled; an auto-reset one is consumed by the wait. Nothing
// else can signal while the test thread waits, so an unsignalled event times out at once.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  Log("WaitForSingleObject " + fake::N(handle) + " " + std::to_string(milliseconds));
  auto& s = fake::S();
  auto ev = s.events.find(reinterpret_cast<std::uintptr_t>(handle));
  if (ev == s.events.end()) {
    auto th = s.threads.find(reinterpret_cast<std::uintptr_t>(handle));
    return th != s.threads.end() && th->second.ran ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
  }
  if (!ev->second.signalled) return WAIT_TIMEOUT;
  if (!ev->second.manual) ev->second.signalled = false;
  return WAIT_OBJECT_0;
}

void Sleep(DWORD milliseconds) {
  Log("Sleep " + std::to_string(milliseconds));
  if (auto hook = fake::S().sleepHook) hook(milliseconds);
}

}  // namespace pl
