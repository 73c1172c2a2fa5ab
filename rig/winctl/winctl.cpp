// A small window tool the end-to-end tests run inside the Wine prefix: find and inspect
// windows, post or send them messages, and end the test programs that are still running.
// One command per start; results go to standard output, the exit code says whether it worked.
//   find CLASS TITLE            window handle ("*" matches any class or title); 1 when none
//   wait CLASS TITLE MS         as find, polling until the window exists; 1 on time-out
//   gone CLASS TITLE MS         0 once no such window exists; 1 on time-out
//   info HWND                   "visible left top right bottom style exstyle owner parent pid",
//                               then the class and the title on their own lines
//   list                        one line per top-level window: hwnd, visible, pid, class, title
//   post HWND MSG WPARAM LPARAM PostMessageW
//   postmany HWND MSG WPARAM LPARAM COUNT   the same, COUNT times in a row
//   send HWND MSG WPARAM LPARAM SendMessageTimeoutW (5 s); prints the result
//   copydata HWND CODE TEXT     WM_COPYDATA with dwData CODE and TEXT as UTF-16; prints the result
//   text HWND CLASS             the text (WM_GETTEXT) of the window's first child of CLASS
//   title HWND TEXT             SetWindowTextW: the window handles its new title before this ends
//   reap                        ends every process but Wine's own, devshell and this tool
//   foreground                  the foreground window's handle (0x0 when there is none)
//   count EXE                   how many processes run the program file EXE (any case)
//   type TEXT                   TEXT typed as keyboard input (SendInput), to whichever window has
//                               the keyboard, as a user's typing reaches it
#include <windows.h>

#include <tlhelp32.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace {

enum Exit { kOk = 0, kNotFound = 1, kUsage = 2 };

void Print(const wchar_t* format, ...) {
  wchar_t text[1024];
  va_list args;
  va_start(args, format);
  int n = _vsnwprintf(text, 1023, format, args);
  va_end(args);
  if (n < 0) n = 1023;
  text[n] = 0;
  char utf8[4096];
  int bytes = WideCharToMultiByte(CP_UTF8, 0, text, n, utf8, sizeof utf8, nullptr, nullptr);
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8, DWORD(bytes), &written, nullptr);
}

unsigned long long Number(const wchar_t* text) { return wcstoull(text, nullptr, 0); }
HWND Window(const wchar_t* text) { return reinterpret_cast<HWND>(UINT_PTR(Number(text))); }
const wchar_t* AnyIfStar(const wchar_t* text) { return lstrcmpW(text, L"*") ? text : nullptr; }

HWND Find(wchar_t** args) { return FindWindowW(AnyIfStar(args[0]), AnyIfStar(args[1])); }

int FindCommand(wchar_t** args) {
  HWND found = Find(args);
  if (found) Print(L"0x%llx\n", (unsigned long long)UINT_PTR(found));
  return found ? kOk : kNotFound;
}

int WaitCommand(wchar_t** args, bool untilGone) {
  DWORD limit = DWORD(Number(args[2]));
  DWORD start = GetTickCount();
  for (;;) {
    HWND found = Find(args);
    if (bool(found) != untilGone) {
      if (found) Print(L"0x%llx\n", (unsigned long long)UINT_PTR(found));
      return kOk;
    }
    if (GetTickCount() - start >= limit) return kNotFound;
    Sleep(10);
  }
}

void PrintNames(HWND window, const wchar_t* separator) {
  wchar_t className[256] = {}, title[256] = {};
  GetClassNameW(window, className, 256);
  GetWindowTextW(window, title, 256);
  Print(L"%ls%ls%ls\n", className, separator, title);
}

int PrintInfo(HWND window) {
  if (!IsWindow(window)) return kNotFound;
  RECT r;
  GetWindowRect(window, &r);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  Print(L"%d %ld %ld %ld %ld 0x%lx 0x%lx 0x%llx 0x%llx %lu\n", IsWindowVisible(window) ? 1 : 0,
        r.left, r.top, r.right, r.bottom, (unsigned long)GetWindowLongW(window, GWL_STYLE),
        (unsigned long)GetWindowLongW(window, GWL_EXSTYLE),
        (unsigned long long)UINT_PTR(GetWindow(window, GW_OWNER)),
        (unsigned long long)UINT_PTR(GetAncestor(window, GA_PARENT)), (unsigned long)pid);
  PrintNames(window, L"\n");
  return kOk;
}

int InfoCommand(wchar_t** args) { return PrintInfo(Window(args[0])); }

// The popup menu that takes input: visible, and its thread in the menu loop with the capture
// (a menu is on the screen a moment before its loop starts; a tap in that moment misses it).
int MenuCommand(wchar_t**) {
  HWND popup = FindWindowW(L"#32768", nullptr);
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  const DWORD thread = popup ? GetWindowThreadProcessId(popup, nullptr) : 0;
  if (!popup || !IsWindowVisible(popup) || !thread || !GetGUIThreadInfo(thread, &gui) ||
      !(gui.flags & GUI_INMENUMODE) || !gui.hwndCapture)
    return kNotFound;
  return PrintInfo(popup);
}

BOOL CALLBACK ListOne(HWND window, LPARAM) {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  Print(L"0x%llx\t%d\t%lu\t", (unsigned long long)UINT_PTR(window), IsWindowVisible(window) ? 1 : 0,
        (unsigned long)pid);
  PrintNames(window, L"\t");
  return TRUE;
}

int PostCommand(wchar_t** args) {
  return PostMessageW(Window(args[0]), UINT(Number(args[1])), WPARAM(Number(args[2])),
                      LPARAM(Number(args[3])))
             ? kOk
             : kNotFound;
}

// The same message posted `count` times in a row (a burst no sequence of "post" starts can
// make in time).
int PostManyCommand(wchar_t** args) {
  const HWND window = Window(args[0]);
  for (long long i = Number(args[4]); i > 0; --i)
    if (!PostMessageW(window, UINT(Number(args[1])), WPARAM(Number(args[2])),
                      LPARAM(Number(args[3]))))
      return kNotFound;
  return kOk;
}

int TitleCommand(wchar_t** args) { return SetWindowTextW(Window(args[0]), args[1]) ? kOk : kNotFound; }

int SendCommand(wchar_t** args) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(Window(args[0]), UINT(Number(args[1])), WPARAM(Number(args[2])),
                           LPARAM(Number(args[3])), SMTO_NORMAL, 5000, &result))
    return kNotFound;
  Print(L"%lld\n", (long long)result);
  return kOk;
}

int CopyDataCommand(wchar_t** args) {
  COPYDATASTRUCT data = {};
  data.dwData = ULONG_PTR(Number(args[1]));
  data.cbData = DWORD(lstrlenW(args[2]) * sizeof(wchar_t));
  data.lpData = args[2];
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(Window(args[0]), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                           SMTO_NORMAL, 5000, &result))
    return kNotFound;
  Print(L"%lld\n", (long long)result);
  return kOk;
}

int TextCommand(wchar_t** args) {
  HWND child = FindWindowExW(Window(args[0]), nullptr, args[1], nullptr);
  wchar_t text[1024] = {};
  DWORD_PTR length = 0;
  if (!child || !SendMessageTimeoutW(child, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text),
                                     SMTO_NORMAL, 5000, &length))
    return kNotFound;
  Print(L"%ls\n", text);
  return kOk;
}

bool IsKept(DWORD pid, const wchar_t* exeName) {
  if (pid == GetCurrentProcessId() || !lstrcmpiW(exeName, L"devshell.exe")) return true;
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) return true;
  wchar_t path[MAX_PATH] = {};
  DWORD size = MAX_PATH;
  bool wines = QueryFullProcessImageNameW(process, 0, path, &size) &&
               !_wcsnicmp(path, L"C:\\windows\\system32\\", 20);
  CloseHandle(process);
  return wines;
}

int ReapCommand() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return kNotFound;
  PROCESSENTRY32W entry = {};
  entry.dwSize = sizeof entry;
  int ended = 0;
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    if (IsKept(entry.th32ProcessID, entry.szExeFile)) continue;
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID);
    if (!process) continue;
    if (TerminateProcess(process, 1)) {
      WaitForSingleObject(process, 2000);
      ++ended;
    }
    CloseHandle(process);
  }
  CloseHandle(snapshot);
  Print(L"%d\n", ended);
  return kOk;
}

int CountCommand(wchar_t** args) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return kNotFound;
  PROCESSENTRY32W entry = {};
  entry.dwSize = sizeof entry;
  int count = 0;
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry))
    count += !lstrcmpiW(entry.szExeFile, args[0]);
  CloseHandle(snapshot);
  Print(L"%d\n", count);
  return kOk;
}

int TypeCommand(wchar_t** args) {
  for (const wchar_t* c = args[0]; *c; ++c) {
    INPUT keys[2] = {};
    for (INPUT& key : keys) {
      key.type = INPUT_KEYBOARD;
      key.ki.wScan = *c;
      key.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    keys[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    if (SendInput(2, keys, sizeof keys[0]) != 2) return kNotFound;
  }
  return kOk;
}

struct Command {
  const wchar_t* name;
  int argumentCount;
  int (*run)(wchar_t** args);
};

const Command kCommands[] = {
    {L"find", 2, FindCommand},
    {L"wait", 3, [](wchar_t** a) { return WaitCommand(a, false); }},
    {L"gone", 3, [](wchar_t** a) { return WaitCommand(a, true); }},
    {L"info", 1, InfoCommand},
    {L"menu", 0, MenuCommand},
    {L"list", 0, [](wchar_t**) { return EnumWindows(ListOne, 0) ? int(kOk) : int(kNotFound); }},
    {L"post", 4, PostCommand},
    {L"postmany", 5, PostManyCommand},
    {L"send", 4, SendCommand},
    {L"copydata", 3, CopyDataCommand},
    {L"text", 2, TextCommand},
    {L"title", 2, TitleCommand},
    {L"reap", 0, [](wchar_t**) { return ReapCommand(); }},
    {L"foreground", 0,
     [](wchar_t**) {
       Print(L"0x%llx\n", (unsigned long long)UINT_PTR(GetForegroundWindow()));
       return int(kOk);
     }},
    {L"count", 1, CountCommand},
    {L"type", 1, TypeCommand},
};

const wchar_t kUsageText[] =
    L"usage: winctl COMMAND ARGUMENTS...\n"
    L"  find CLASS TITLE            window handle (\"*\" matches any class or title)\n"
    L"  wait CLASS TITLE MS         as find, waiting up to MS milliseconds\n"
    L"  gone CLASS TITLE MS         waits until no such window exists\n"
    L"  info HWND                   visible, rectangle, styles, owner, parent, pid, class, title\n"
    L"  menu                        as info, for the popup menu that takes input, once its loop runs\n"
    L"  list                        every top-level window: hwnd, visible, pid, class, title\n"
    L"  post HWND MSG WPARAM LPARAM posts a message\n"
    L"  send HWND MSG WPARAM LPARAM sends a message (5 s time-out), prints the result\n"
    L"  copydata HWND CODE TEXT     sends WM_COPYDATA with TEXT, prints the result\n"
    L"  title HWND TEXT             gives the window the title TEXT\n"
    L"  reap                        ends every process but Wine's own, devshell and winctl\n"
    L"  foreground                  the foreground window's handle\n"
    L"  count EXE                   how many processes run the program file EXE\n"
    L"  type TEXT                   TEXT typed as keyboard input\n";

int Usage() {
  Print(L"%ls", kUsageText);
  return kUsage;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (!argv || argc < 2) return Usage();
  for (const Command& command : kCommands)
    if (!lstrcmpW(argv[1], command.name))
      return argc - 2 == command.argumentCount ? command.run(argv + 2) : Usage();
  return Usage();
}
