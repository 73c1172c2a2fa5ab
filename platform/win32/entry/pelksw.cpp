// Entry of pelksw, the window watcher: everything it does is in watcher/.
#include "watcher/watcher_main.h"  // before <windows.h>, whose macros share names with the seam's

#include "platform/win32/win32.h"

namespace {

// The switches of this start. A device passes only them; a desktop start usually puts the
// program's own name first, and a program started the device's way has none, so the first word
// is skipped only when it names this program.
const wchar_t* Arguments() {
  const wchar_t* line = ::GetCommandLineW();
  const wchar_t* word = line;
  const bool quoted = *word == L'"';
  if (quoted) ++word;
  const wchar_t* end = word;
  while (*end && (quoted ? *end != L'"' : *end != L' ' && *end != L'\t')) ++end;
  const wchar_t* name = end;
  while (name > word && name[-1] != L'\\' && name[-1] != L'/') --name;

  wchar_t module[MAX_PATH];
  DWORD n = ::GetModuleFileNameW(nullptr, module, MAX_PATH);
  const wchar_t* own = module + n;
  while (own > module && own[-1] != L'\\') --own;
  const int ownLength = int(module + n - own), length = int(end - name);
  const bool namesThisProgram =
      (length == ownLength || length == ownLength - 4) &&
      ::CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, name, length, own, length) == CSTR_EQUAL;
  if (!namesThisProgram) return line;
  if (quoted && *end) ++end;
  while (*end == L' ' || *end == L'\t') ++end;
  return end;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  return watcher::WatcherMain(w32::H<pl::HMODULE>(instance), w32::U(Arguments()));
}
