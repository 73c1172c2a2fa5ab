// The fake world's kernel handles: one CloseHandle for the handles of every service, a second
// close refused, and threads that live on after their handles are closed.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/fake/handles.h"
#include "platform/fake/process.h"
#include "platform/fake/sync.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/shell.h"
#include "platform/sync.h"
#include "platform/system.h"
#include "tests/unit/world_test.h"

namespace {

using Lines = std::vector<std::string>;

// The handle as a signed decimal, the form the log lines use: INVALID_HANDLE_VALUE reads "-1" and
// 0x1000 reads "4096".
std::string N(pl::HANDLE h) { return std::to_string(reinterpret_cast<std::intptr_t>(h)); }

// The body returns at once, yet a thread made with it stays unsignalled until fake::RunThreads()
// runs it. The tests use that to see a wait time out first and succeed later.
pl::DWORD PELK_WINAPI Idle(void*) { return 0; }

// Both handles in the result are open and belong to the caller. The command line is a local array
// because CreateProcessW takes a writable buffer, not a literal.
pl::PROCESS_INFORMATION StartProcess() {
  pl::PROCESS_INFORMATION info{};
  char16_t line[] = u"#x";
  EXPECT_TRUE(pl::CreateProcessW(u"\\Windows\\app.exe", line, nullptr, nullptr, 0, 0, nullptr,
                                 nullptr, nullptr, &info));
  return info;
}

using KernelHandles = WorldTest;

// Each kind of handle works while open, closes once with one log line, and is refused (and
// useless) afterwards; handles of different services never share a number.
TEST_F(KernelHandles, CloseHandleClosesTheHandlesOfEveryServiceOnce) {
  WriteDeviceFile(u"\\a.txt", "abc");
  fake::AddProcess(7, u"app.exe");
  pl::PROCESS_INFORMATION started = StartProcess();
  pl::SHELLEXECUTEINFOW shell{};
  // Without this flag ShellExecuteExW hands back no process handle, and the "shell's process" case
  // would have nothing to close.
  shell.fMask = pl::SEE_MASK_NOCLOSEPROCESS;
  shell.lpFile = u"\\Windows\\notes.exe";
  ASSERT_TRUE(pl::ShellExecuteExW(&shell));
  auto exitCodeKnown = [](pl::HANDLE h) {
    // Starts at 1 so that a call which reports success without writing the code does not pass for
    // exit code 0.
    pl::DWORD code = 1;
    return pl::GetExitCodeProcess(h, &code) && code == 0;
  };
  // Declared outside the table because the snapshot case's lambda holds a reference to it and is
  // called later, in the loop. The first entry has to be process 7, the one added above.
  pl::PROCESSENTRY32W entry{};
  const struct {
    const char* what;
    pl::HANDLE handle;
    std::function<bool(pl::HANDLE)> works;
  } cases[] = {
      {"named event", pl::CreateEventW(nullptr, 0, 0, u"ev"),
       [](pl::HANDLE h) { return pl::SetEvent(h) && fake::NamedEventExists(u"ev"); }},
      {"thread", pl::CreateThread(nullptr, 0, Idle, nullptr, 0, nullptr),
       [](pl::HANDLE h) { return pl::WaitForSingleObject(h, 0) == pl::WAIT_TIMEOUT; }},
      {"process", started.hProcess, exitCodeKnown},
      {"process's thread", started.hThread,
       [](pl::HANDLE h) { return pl::WaitForSingleObject(h, 0) == pl::WAIT_OBJECT_0; }},
      {"shell's process", shell.hProcess, exitCodeKnown},
      {"file",
       pl::CreateFileW(u"\\a.txt", pl::GENERIC_READ, 0, nullptr, pl::OPEN_EXISTING, 0, nullptr),
       [](pl::HANDLE h) { return pl::GetFileSize(h, nullptr) == 3; }},
      {"snapshot", pl::CreateToolhelp32Snapshot(pl::TH32CS_SNAPPROCESS, 0),
       [&entry](pl::HANDLE h) { return pl::Process32FirstW(h, &entry) && entry.th32ProcessID == 7; }},
  };
  // The set drops duplicates, so it has as many members as there are cases only when no two
  // services gave out the same number.
  std::set<pl::HANDLE> distinct;
  for (const auto& c : cases) distinct.insert(c.handle);
  EXPECT_EQ(distinct.size(), std::size(cases));
  // The same count here shows that the world holds these handles open and no others, so the check
  // for an empty list after the loop covers everything made above.
  EXPECT_EQ(fake::OpenKernelHandles().size(), std::size(cases));

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.handle, nullptr);
    ASSERT_NE(c.handle, pl::INVALID_HANDLE_VALUE);
    EXPECT_TRUE(c.works(c.handle));
    // Drops the lines of the previous case and of the works() call, so that the log check below
    // sees just the two closes of this handle.
    fake::world().log.clear();
    EXPECT_EQ(pl::CloseHandle(c.handle), 1);
    // The same probe has to fail now. The thread case expects WAIT_TIMEOUT in particular, so the
    // WAIT_FAILED of a closed handle does not count as working.
    EXPECT_FALSE(c.works(c.handle));
    // Cleared first, so that the error code checked below can only come from the second close.
    pl::SetLastError(0);
    EXPECT_EQ(pl::CloseHandle(c.handle), 0);
    EXPECT_EQ(pl::GetLastError(), pl::ERROR_INVALID_HANDLE);
    EXPECT_EQ(Log("CloseHandle"), (Lines{"CloseHandle " + N(c.handle),
                                         "CloseHandle " + N(c.handle) + " -> 0"}));
  }
  EXPECT_TRUE(fake::OpenKernelHandles().empty());
  // The event had this one handle, so closing it also removes the name.
  EXPECT_FALSE(fake::NamedEventExists(u"ev"));
  EXPECT_EQ(pl::WaitForSingleObject(started.hProcess, 0), pl::WAIT_FAILED);
}

// Covers null, the invalid value and a plausible number that was never given out. Each is refused
// by both the close and the wait, and the refused closes are still logged, with " -> 0".
TEST_F(KernelHandles, HandlesNobodyGaveOutAreRefused) {
  for (pl::HANDLE h : {pl::HANDLE(nullptr), pl::INVALID_HANDLE_VALUE,
                       reinterpret_cast<pl::HANDLE>(std::uintptr_t(0x1000))}) {
    SCOPED_TRACE(N(h));
    EXPECT_EQ(pl::CloseHandle(h), 0);
    EXPECT_EQ(pl::WaitForSingleObject(h, 0), pl::WAIT_FAILED);
  }
  EXPECT_EQ(Log("CloseHandle"), (Lines{"CloseHandle 0 -> 0", "CloseHandle -1 -> 0",
                                       "CloseHandle 4096 -> 0"}));
}

// A snapshot has two closing calls on the device; whichever comes first closes it.
TEST_F(KernelHandles, ASnapshotClosesOnceWhicheverCallClosesIt) {
  pl::HANDLE first = pl::CreateToolhelp32Snapshot(pl::TH32CS_SNAPPROCESS, 0);
  pl::HANDLE second = pl::CreateToolhelp32Snapshot(pl::TH32CS_SNAPPROCESS, 0);
  EXPECT_EQ(pl::CloseToolhelp32Snapshot(first), 1);
  EXPECT_EQ(pl::CloseHandle(first), 0);
  EXPECT_EQ(pl::CloseHandle(second), 1);
  EXPECT_EQ(pl::CloseToolhelp32Snapshot(second), 0);
  // The shorter filter takes in both closing calls, so the order across them is checked too. A
  // successful close has no suffix and a refused one ends in " -> 0".
  EXPECT_EQ(Log("Close"), (Lines{"CloseToolhelp32Snapshot " + N(first),
                                 "CloseHandle " + N(first) + " -> 0", "CloseHandle " + N(second),
                                 "CloseToolhelp32Snapshot " + N(second) + " -> 0"}));
}

// A thread that closes its own handle while it runs, and starts the next one.
struct Job {
  // Has to be set before the thread runs, because RunJob closes it. That holds since CreateThread
  // only queues the body, and the assignment is done before RunThreads() starts it.
  pl::HANDLE self = nullptr;
  int runs = 0;
  // The result of the job's own CloseHandle: 1 when it closed the handle itself, 0 when the handle
  // was closed earlier.
  pl::BOOL closed = 0;
  Job* next = nullptr;
};

// The thread's parameter is its Job, which has to outlive the run. The handle is closed before the
// next job is started, so the rest of the body runs with no open handle to its own thread.
pl::DWORD PELK_WINAPI RunJob(void* parameter) {
  auto* job = static_cast<Job*>(parameter);
  ++job->runs;
  job->closed = pl::CloseHandle(job->self);
  if (job->next) job->next->self = pl::CreateThread(nullptr, 0, RunJob, job->next, 0, nullptr);
  return 0;
}

TEST_F(KernelHandles, ThreadsLiveOnAfterTheirHandlesAreClosed) {
  // The threads keep pointers to these locals, so each started job has to be run before the test
  // returns. The second RunThreads() below does that for startedByIt.
  Job closedBefore, closesItself, startedByIt;
  closesItself.next = &startedByIt;
  closedBefore.self = pl::CreateThread(nullptr, 0, RunJob, &closedBefore, 0, nullptr);
  closesItself.self = pl::CreateThread(nullptr, 0, RunJob, &closesItself, 0, nullptr);
  pl::HANDLE kept = pl::CreateThread(nullptr, 0, Idle, nullptr, 0, nullptr);
  ASSERT_EQ(pl::CloseHandle(closedBefore.self), 1);
  EXPECT_EQ(pl::WaitForSingleObject(kept, 0), pl::WAIT_TIMEOUT);

  // Counts closedBefore, closesItself and kept. Closing the handle of closedBefore did not cancel
  // its thread, and the thread started during the run is not included.
  EXPECT_EQ(fake::RunThreads(), 3);
  EXPECT_EQ(closedBefore.runs, 1);
  EXPECT_EQ(closedBefore.closed, 0);  // its handle was already closed
  EXPECT_EQ(closesItself.runs, 1);
  EXPECT_EQ(closesItself.closed, 1);
  EXPECT_EQ(pl::WaitForSingleObject(kept, 0), pl::WAIT_OBJECT_0);

  EXPECT_EQ(startedByIt.runs, 0);  // made during the run: it waits for the next one
  EXPECT_EQ(fake::RunThreads(), 1);
  EXPECT_EQ(startedByIt.runs, 1);
  EXPECT_EQ(startedByIt.closed, 1);
  EXPECT_EQ(fake::RunThreads(), 0);
  // The last open handle. The two jobs that closed themselves and the one closed up front have
  // left nothing behind.
  EXPECT_EQ(pl::CloseHandle(kept), 1);
  EXPECT_TRUE(fake::OpenKernelHandles().empty());
}

}  // namespace
