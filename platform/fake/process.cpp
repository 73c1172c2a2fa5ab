// Fake process table. Effect log lines:
//   "CreateToolhelp32Snapshot <flags hex>"  (one per snapshot taken, also when it fails)
#include "platform/fake/process.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/fake/world.h"
#include "platform/process.h"

namespace {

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
  bool failSnapshots = false;
  pl::DWORD currentId = 1;
};

ProcessState& S() { return fake::State<ProcessState>(); }

bool Fill(pl::HANDLE snapshot, pl::PROCESSENTRY32W* entry) {
  auto* s = reinterpret_cast<Snapshot*>(snapshot);
  if (!s || !entry || s->next >= s->processes.size()) return false;
  const Process& p = s->processes[s->next++];
  *entry = pl::PROCESSENTRY32W{};
  entry->dwSize = sizeof(pl::PROCESSENTRY32W);
  entry->th32ProcessID = p.id;
  entry->cntThreads = 1;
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
  v.erase(std::remove_if(v.begin(), v.end(), [id](const Process& p) { return p.id == id; }), v.end());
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
  return reinterpret_cast<HANDLE>(new Snapshot{S().processes, 0});
}

BOOL Process32FirstW(HANDLE snapshot, PROCESSENTRY32W* entry) {
  if (auto* s = reinterpret_cast<Snapshot*>(snapshot)) s->next = 0;
  return Fill(snapshot, entry);
}

BOOL Process32NextW(HANDLE snapshot, PROCESSENTRY32W* entry) { return Fill(snapshot, entry); }

BOOL CloseToolhelp32Snapshot(HANDLE snapshot) {
  delete reinterpret_cast<Snapshot*>(snapshot);
  return snapshot != nullptr;
}

DWORD GetCurrentProcessId() { return S().currentId; }

}  // namespace pl
