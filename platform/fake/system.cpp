// Fake system service: a settable program path and version, scripted message-box answers,
// recorded process starts with scripted exit codes, system colours and a tick counter.
#include "platform/fake/system.h"

#include <deque>
#include <map>

#include "platform/fake/handles.h"
#include "platform/fake/world.h"
#include "platform/sync.h"
#include "platform/system.h"

namespace {

// Answers system calls from one state that tests script beforehand. A start runs no program:
// CreateProcessW logs it and hands out handles, and NewProcessHandle ties the process handle to
// the lower-cased application name. GetExitCodeProcess goes from the handle to that name and from
// the name to the scripted code, so the code may be set before or after the start, as long as the
// handle is still open.
struct SystemState {
  std::u16string modulePath = u"\\Program Files\\pelk\\pelkmenu.exe";
  int major = 5;
  int minor = 2;
  std::deque<int> answers;
  pl::DWORD startError = 0;
  std::map<std::u16string, pl::DWORD> exitCodes;        // lower-case application -> code
  std::map<std::uintptr_t, std::u16string> processes;  // open handle -> lower-case application
  std::map<int, pl::COLORREF> colours;
  pl::DWORD ticks = 0;
  pl::DWORD nextId = 500;
};

SystemState& S() { return fake::State<SystemState>(); }

}  // namespace

namespace fake {

void SetModulePath(const std::u16string& path) { S().modulePath = path; }
void SetOsVersion(int major, int minor) {
  S().major = major;
  S().minor = minor;
}
void QueueMessageBoxAnswer(int answer) { S().answers.push_back(answer); }
void FailProcessStarts(pl::DWORD error) { S().startError = error; }
void SetProcessExitCode(const std::u16string& application, pl::DWORD code) {
  // Lower-cased here and in NewProcessHandle, so the two names meet whatever case the caller used.
  S().exitCodes[fake::AsciiLower(application)] = code;
}
pl::HANDLE NewProcessHandle(const std::u16string& application) {
  pl::HANDLE h = NewKernelHandle(HandleKind::Process, [](pl::HANDLE closed) {
    // Once the handle is closed its entry is gone, and GetExitCodeProcess fails with
    // ERROR_INVALID_HANDLE.
    S().processes.erase(reinterpret_cast<std::uintptr_t>(closed));
  });
  S().processes[reinterpret_cast<std::uintptr_t>(h)] = AsciiLower(application);
  return h;
}

void SetSysColor(int index, pl::COLORREF color) { S().colours[index] = color; }
void SetTickCount(pl::DWORD ticks) { S().ticks = ticks; }
// Time stands still unless this or SetTickCount moves it.
void AdvanceTickCount(pl::DWORD ticks) { S().ticks += ticks; }

}  // namespace fake

namespace pl {

DWORD GetModuleFileNameW(HMODULE, char16_t* buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  const std::u16string& path = S().modulePath;
  // Size 0 was refused above, so size - 1 cannot wrap. A size of 5 copies at most 4 characters,
  // adds the terminator and returns 4.
  DWORD n = DWORD(path.size()) < size - 1 ? DWORD(path.size()) : size - 1;
  path.copy(buffer, n);
  buffer[n] = 0;
  return n;
}

BOOL GetVersionExW(OSVERSIONINFOW* info) {
  if (!info || S().major < 0) return 0;
  info->dwMajorVersion = DWORD(S().major);
  info->dwMinorVersion = DWORD(S().minor);
  info->dwBuildNumber = 0;
  info->dwPlatformId = 3;  // VER_PLATFORM_WIN32_CE
  info->szCSDVersion[0] = 0;
  return 1;
}

BOOL CreateProcessW(const char16_t* application, char16_t* commandLine, void*, void*, BOOL,
                    DWORD flags, void*, const char16_t*, void*, PROCESS_INFORMATION* info) {
  std::u16string app = application ? application : u"";
  // Logged before the scripted failure is looked at, so a failed start leaves its line as well.
  fake::Log("CreateProcess \"" + fake::Utf8(app) + "\" \"" +
            fake::Utf8(commandLine ? commandLine : u"") + "\" flags=0x" + fake::Hex(flags, "%X"));
  if (S().startError) {
    SetLastError(S().startError);
    return 0;
  }
  if (info) {
    info->hProcess = fake::NewProcessHandle(app);
    // The thread handle gets no entry in processes, so GetExitCodeProcess refuses it.
    info->hThread = fake::NewKernelHandle(fake::HandleKind::Process, nullptr);
    // In a fresh world the first start takes ids 500 and 501, the next 502 and 503.
    info->dwProcessId = S().nextId++;
    info->dwThreadId = S().nextId++;
  }
  SetLastError(ERROR_SUCCESS);
  return 1;
}

BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode) {
  auto it = S().processes.find(reinterpret_cast<std::uintptr_t>(process));
  if (it == S().processes.end() || !exitCode) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  auto code = S().exitCodes.find(it->second);
  *exitCode = code == S().exitCodes.end() ? 0 : code->second;
  return 1;
}

int MessageBoxW(HWND owner, const char16_t* text, const char16_t* caption, UINT type) {
  int answer = IDOK;
  if (!S().answers.empty()) {
    // A box uses up one answer: with 6 and 7 queued, the first returns 6, the second 7 and the
    // third IDOK.
    answer = S().answers.front();
    S().answers.pop_front();
  }
  fake::Log("MessageBox owner=" + std::to_string(reinterpret_cast<std::uintptr_t>(owner)) +
            " \"" + fake::Utf8(text ? text : u"") + "\" \"" + fake::Utf8(caption ? caption : u"") +
            "\" style=0x" + fake::Hex(type, "%X") + " -> " + std::to_string(answer));
  return answer;
}

COLORREF GetSysColor(int index) {
  auto it = S().colours.find(index);
  return it == S().colours.end() ? 0 : it->second;
}

DWORD GetTickCount() { return S().ticks; }

}  // namespace pl
