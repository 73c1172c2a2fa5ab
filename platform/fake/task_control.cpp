// Fake process control: a process handle names a process of the fake process table.
#include "platform/fake/task_control.h"

#include <map>
#include <vector>

#include "platform/fake/handles.h"
#include "platform/fake/process.h"
#include "platform/fake/window.h"
#include "platform/fake/world.h"
#include "platform/task_control.h"
#include "platform/window.h"

namespace {

// Opens, ends and compares processes of the fake process table. OpenProcess records which process
// id a new handle stands for, TerminateProcess finds the id through that record, and closing the
// handle drops it. SetKMode just swaps a stored flag.
struct TaskControlState {
  std::map<std::uintptr_t, pl::DWORD> opened;  // process handle -> process id
  bool failOpen = false;
  pl::BOOL kernelMode = 0;
};

TaskControlState& S() { return fake::State<TaskControlState>(); }

}  // namespace

namespace fake {

void FailOpenProcess(bool fail) { S().failOpen = fail; }

}  // namespace fake

namespace pl {

HANDLE OpenProcess(DWORD, BOOL, DWORD processId) {
  if (S().failOpen || !fake::HasProcess(processId)) {
    fake::Log("OpenProcess " + std::to_string(processId) + " -> 0");
    return nullptr;
  }
  fake::Log("OpenProcess " + std::to_string(processId));
  HANDLE h = fake::NewKernelHandle(fake::HandleKind::Process, [](HANDLE closed) {
    S().opened.erase(reinterpret_cast<std::uintptr_t>(closed));
  });
  S().opened[reinterpret_cast<std::uintptr_t>(h)] = processId;
  return h;
}

BOOL TerminateProcess(HANDLE process, UINT exitCode) {
  auto it = S().opened.find(reinterpret_cast<std::uintptr_t>(process));
  // A handle that did not come from OpenProcess, or is already closed, returns 0 with no log line.
  if (it == S().opened.end()) return 0;
  DWORD id = it->second;
  fake::Log("TerminateProcess " + std::to_string(id) + " " + std::to_string(exitCode));
  fake::RemoveProcess(id);
  // Handles are gathered before any window is destroyed. A window takes its owned windows with it,
  // so destroying inside the loop could make FindFakeWindow return null for a later handle.
  std::vector<HWND> windows;
  for (HWND h : fake::TopLevelWindows())
    if (fake::FindFakeWindow(h)->processId == id) windows.push_back(h);
  for (HWND h : windows) DestroyWindow(h);
  return 1;
}

BOOL SetKMode(BOOL on) {
  fake::Log("SetKMode " + std::to_string(on ? 1 : 0));
  // The previous mode is returned, so the caller can put it back.
  BOOL was = S().kernelMode;
  S().kernelMode = on;
  return was;
}

BOOL SameApplication(HWND first, HWND second) {
  fake::FakeWindow* a = fake::FindFakeWindow(first);
  fake::FakeWindow* b = fake::FindFakeWindow(second);
  return a && b && a->processId == b->processId;
}

}  // namespace pl
