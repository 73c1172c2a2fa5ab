// A button press: the shortcut file read, its alias resolved the way the launcher's desktop
// backend registers aliases (HKCU "Software\pelk\aliases": value name the alias, data the
// command line), and the command started.
#include "rig/devshell/button_press.h"

#include <windows.h>

#include <string>

namespace {

constexpr wchar_t kAliasKey[] = L"Software\\pelk\\aliases";
constexpr DWORD kShortcutBytes = 1024;

bool ReadShortcut(const wchar_t* shortcutPath, std::wstring* text) {
  std::wstring path = shortcutPath;
  if (path.empty()) return false;
  if (path[0] != L'\\' && path.find(L':') == std::wstring::npos) path.insert(0, L"\\");
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  char bytes[kShortcutBytes];
  DWORD read = 0;
  BOOL ok = ReadFile(file, bytes, sizeof bytes, &read, nullptr);
  CloseHandle(file);
  if (!ok || read == 0) return false;
  wchar_t wide[kShortcutBytes];
  int n = MultiByteToWideChar(CP_ACP, 0, bytes, int(read), wide, int(kShortcutBytes));
  if (n <= 0) return false;
  text->assign(wide, size_t(n));
  return true;
}

// The command of "<number>#<command>", without the line end a file may carry.
bool ShortcutCommand(const std::wstring& text, std::wstring* command) {
  size_t hash = text.find(L'#');
  if (hash == 0 || hash == std::wstring::npos) return false;
  for (size_t i = 0; i < hash; ++i)
    if (text[i] < L'0' || text[i] > L'9') return false;
  *command = text.substr(hash + 1, text.find_first_of(L"\r\n", hash) - hash - 1);
  return !command->empty();
}

bool ReadAlias(const std::wstring& alias, std::wstring* commandLine) {
  wchar_t buffer[1024];
  DWORD size = sizeof buffer;
  if (RegGetValueW(HKEY_CURRENT_USER, kAliasKey, alias.c_str(), RRF_RT_REG_SZ, nullptr, buffer,
                   &size) != ERROR_SUCCESS)
    return false;
  *commandLine = buffer;
  return true;
}

bool ResolveAlias(std::wstring* command) {
  if (command->empty() || (*command)[0] != L':') return true;
  size_t end = command->find(L' ');
  std::wstring alias = command->substr(0, end);
  std::wstring rest = end == std::wstring::npos ? L"" : command->substr(end);
  std::wstring program;
  if (!ReadAlias(alias, &program)) return false;
  *command = program + rest;
  return true;
}

}  // namespace

namespace devshell {

bool PressButton(const wchar_t* shortcutPath) {
  std::wstring text, command;
  if (!ReadShortcut(shortcutPath, &text) || !ShortcutCommand(text, &command) ||
      !ResolveAlias(&command))
    return false;
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, L"\\", &startup,
                      &process))
    return false;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace devshell
