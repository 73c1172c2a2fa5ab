// The recent-program list: a window-creation hook (out of context, so it runs in this thread's
// message loop) puts the program of each new top-level window in front.
#include "rig/devshell/task_switch.h"

#include <windows.h>

namespace {

constexpr wchar_t kRecentKey[] = L"SOFTWARE\\Microsoft\\Shell\\TaskSwitch";
constexpr int kEntries = 9;

// The platform's own hidden helper windows start no program of the user's.
bool IsHelperClass(const wchar_t* name) {
  static const wchar_t* const kHelpers[] = {L"IME", L"MSCTFIME UI", L"OleMainThreadWndClass",
                                            L"WineDde", L"__wine", L"#32768", L"tooltips"};
  for (const wchar_t* helper : kHelpers)
    if (_wcsnicmp(name, helper, wcslen(helper)) == 0) return true;
  return false;
}

bool ProgramOf(HWND window, wchar_t* path, DWORD size) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (!processId || processId == GetCurrentProcessId()) return false;
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return false;
  const bool ok = QueryFullProcessImageNameW(process, 0, path, &size) != 0;
  CloseHandle(process);
  return ok;
}

void PutInFront(const wchar_t* program) {
  HKEY key;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kRecentKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                      &key, nullptr) != ERROR_SUCCESS)
    return;
  wchar_t entries[kEntries][MAX_PATH] = {};
  int count = 0;
  lstrcpynW(entries[count++], program, MAX_PATH);
  for (int i = 0; i < kEntries && count < kEntries; ++i) {
    const wchar_t name[] = {wchar_t(L'0' + i), 0};
    wchar_t value[MAX_PATH] = {};
    DWORD size = sizeof value - sizeof(wchar_t), type = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ || !value[0] || lstrcmpiW(value, program) == 0)
      continue;
    lstrcpynW(entries[count++], value, MAX_PATH);
  }
  for (int i = 0; i < count; ++i) {
    const wchar_t name[] = {wchar_t(L'0' + i), 0};
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(entries[i]),
                   DWORD((wcslen(entries[i]) + 1) * sizeof(wchar_t)));
  }
  RegCloseKey(key);
}

void CALLBACK OnWindowEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                            DWORD) {
  if (object != OBJID_WINDOW || child != CHILDID_SELF || !window) return;
  if (GetAncestor(window, GA_PARENT) != GetDesktopWindow()) return;
  wchar_t className[64];
  if (!GetClassNameW(window, className, 64) || IsHelperClass(className)) return;
  wchar_t program[MAX_PATH];
  if (ProgramOf(window, program, MAX_PATH)) PutInFront(program);
}

}  // namespace

void devshell::KeepRecentList() {
  SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_CREATE, nullptr, OnWindowEvent, 0, 0,
                  WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
}
