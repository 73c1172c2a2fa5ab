// Stopwatch of the popup benchmark (bench/popup_display.cpp): starts a program and measures the time until a popup menu
// of that process is on the screen, then ends the process.
// Usage: popup_clock.exe RESULT_FILE PROGRAM [ARGUMENTS]   writes the microseconds to RESULT_FILE
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

struct Search {
  DWORD pid;
  bool found;
};

BOOL CALLBACK FindPopup(HWND window, LPARAM param) {
  Search* search = reinterpret_cast<Search*>(param);
  wchar_t name[16];
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid == search->pid && IsWindowVisible(window) && GetClassNameW(window, name, 16) &&
      !wcscmp(name, L"#32768")) {
    search->found = true;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (!argv || argc < 3) return 2;
  // The command line of the program: everything after the result file's word.
  const wchar_t* line = GetCommandLineW();
  const wchar_t* rest = wcsstr(line, argv[2]);
  wchar_t command[2048];
  if (rest && rest > line && rest[-1] == L'"') --rest;
  swprintf(command, 2048, L"%ls", rest ? rest : argv[2]);

  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return 3;
  Search search{process.dwProcessId, false};
  long long micros = -1;
  for (int i = 0; i < 20000 && !search.found; ++i) {
    EnumWindows(FindPopup, reinterpret_cast<LPARAM>(&search));
    QueryPerformanceCounter(&now);
    if (search.found) micros = (now.QuadPart - start.QuadPart) * 1000000 / frequency.QuadPart;
    else Sleep(1);
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 5000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  FILE* out = _wfopen(argv[1], L"w");
  if (!out) return 4;
  std::fprintf(out, "%lld\n", micros);
  std::fclose(out);
  return micros >= 0 ? 0 : 1;
}
