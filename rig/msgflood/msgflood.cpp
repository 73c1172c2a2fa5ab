// Posts messages with random parameters to a window, as any other program on the device could:
//   msgflood CLASS COUNT SEED MSG...
// posts COUNT messages to the first window of CLASS, each one of the MSG numbers in turn, with
// wParam and lParam drawn from a generator seeded with SEED. A full queue is waited out. Exit
// code 0 once every message was posted, 1 when the window is missing or goes away, 2 on bad
// arguments.
#include <windows.h>

#include <shellapi.h>

#include <cstdint>
#include <cwchar>
#include <vector>

namespace {

// xorshift64*: the same sequence for the same seed on every run.
std::uint64_t Next(std::uint64_t& state) {
  state ^= state >> 12;
  state ^= state << 25;
  state ^= state >> 27;
  return state * 0x2545F4914F6CDD1DULL;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (!argv || argc < 5) return 2;
  const long count = std::wcstol(argv[2], nullptr, 10);
  std::uint64_t state = std::wcstoull(argv[3], nullptr, 10) | 1;
  std::vector<UINT> messages;
  for (int i = 4; i < argc; ++i) messages.push_back(UINT(std::wcstoul(argv[i], nullptr, 10)));
  HWND target = FindWindowW(argv[1], nullptr);
  if (!target || count <= 0) return target ? 2 : 1;
  for (long i = 0; i < count; ++i) {
    const UINT msg = messages[std::size_t(i) % messages.size()];
    const WPARAM wParam = WPARAM(Next(state));
    const LPARAM lParam = LPARAM(Next(state));
    while (!PostMessageW(target, msg, wParam, lParam)) {
      if (!IsWindow(target)) return 1;
      Sleep(1);
    }
  }
  return 0;
}
