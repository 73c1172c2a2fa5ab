// Fake process table. Snapshots are kernel handles (platform/fake/handles.h), closed with
// CloseToolhelp32Snapshot or pl::CloseHandle. Effect log lines:
//   "CreateToolhelp32Snapshot <flags hex>"  (one per snapshot taken, also when it fails)
//   "CloseToolhelp32Snapshot <h>"           ("CloseToolhelp32Snapshot <h> -> 0" when not open)
#include "platform/fake/process.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/fake/handles.h"
#include "platform/fake/world.h"
#include "platform/process.h"

namespace {

// Keeps a process table that tests edit and that code lists through snapshots.
// CreateToolhelp32Snapshot copies the table into a Snapshot stored under a new handle, and
// Process32FirstW and Process32NextW walk that copy through its own cursor. Adding or removing
// processes therefore affects later snapshots but not the ones already open.
struct Process {
  pl::DWORD id;
  std::u16string exeFile;
};

struct Snapshot {
  std::vector<Process> processes;
  std::size_t next = 0;
};

struct ProcessState {
  std::vector<Process> processes;
  std::map<std::uintptr_t, Snapshot> snapshots;  // open snapshot handles
  bool failSnapshots = false;
  pl::DWORD currentId = 1;
};

ProcessState& S() { return fake::State<ProcessState>(); }

Snapshot* SnapshotOf(pl::HANDLE h) {
  auto it = S().snapshots.find(reinterpret_cast<std::uintptr_t>(h));
  return it == S().snapshots.end() ? nullptr : &it->second;
}

bool Fill(Snapshot* s, pl::PROCESSENTRY32W* entry) {
  // A null entry, an unknown handle and a finished list all end here, with the cursor and the
  // caller's entry untouched.
  if (!s || !entry || s->next >= s->processes.size()) return false;
  const Process& p = s->processes[s->next++];
  *entry = pl::PROCESSENTRY32W{};
  entry->dwSize = sizeof(pl::PROCESSENTRY32W);
  entry->th32ProcessID = p.id;
  entry->cntThreads = 1;
  // Leaves room for the terminator in a 260-character field: a name of 300 characters is cut to
  // 259 and the zero goes to index 259.
  std::size_t n = std::min(p.exeFile.size(), std::size_t(259));
  std::copy_n(p.exeFile.begin(), n, entry->szExeFile);
  entry->szExeFile[n] = 0;
  return true;
}

}  // namespace

namespace fake {

void AddProcess(pl::DWORD id, const std::u16string& exeFile) { S().processes.push_back({id, exeFile}); }

void RemoveProcess(pl::DWORD id) {
  auto& v = S().processes;
  // Removes every process with this id, since AddProcess does not refuse duplicates; an unknown id
  // changes nothing.
  v.erase(std::remove_if(v.begin(), v.end(), [id](const Process& p) { return p.id == id; }), v.end());
}

bool HasProcess(pl::DWORD id) {
  for (const Process& p : S().processes)
    if (p.id == id) return true;
  return false;
}

void FailSnapshots(bool fail) { S().failSnapshots = fail; }
void SetCurrentProcessId(pl::DWORD id) { S().currentId = id; }

}  // namespace fake

namespace pl {

HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD) {
  char line[64];
  std::snprintf(line, sizeof line, "CreateToolhelp32Snapshot %x", unsigned(flags));
  fake::Log(line);
  if (S().failSnapshots) return nullptr;
  HANDLE h = fake::NewKernelHandle(fake::HandleKind::Snapshot, [](HANDLE closed) {
    S().snapshots.erase(reinterpret_cast<std::uintptr_t>(closed));
  });
  S().snapshots[reinterpret_cast<std::uintptr_t>(h)] = Snapshot{S().processes, 0};
  return h;
}

BOOL Process32FirstW(HANDLE snapshot, PROCESSENTRY32W* entry) {
  Snapshot* s = SnapshotOf(snapshot);
  // Rewinds, so a listing can be repeated on the same handle. Process32NextW does not need this
  // call first, because a new snapshot's cursor already stands at 0.
  if (s) s->next = 0;
  return Fill(s, entry);
}

BOOL Process32NextW(HANDLE snapshot, PROCESSENTRY32W* entry) { return Fill(SnapshotOf(snapshot), entry); }

BOOL CloseToolhelp32Snapshot(HANDLE snapshot) {
  return fake::CloseLogged("CloseToolhelp32Snapshot", snapshot);
}

DWORD GetCurrentProcessId() { return S().currentId; }

}  // namespace pl
