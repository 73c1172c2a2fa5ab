// pelkcheck as a Windows program: checks a configuration as the launcher reads it. The folder
// of the settings file stands for the program folder, where the programs look up every name
// that is no existing file, and the root of its drive is made the current folder, so that a
// bare name is looked for in the device's root first, as on the device. It sees the device's
// files, so it also reports programs and pictures that are not there. Output is UTF-8.
#include <windows.h>

#include <string>

#include "checker/command_line.h"
#include "common/files.h"
#include "common/text_file.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide strings are UTF-16");

namespace {

std::u16string Prepare(const std::u16string& target) {
  wchar_t full[MAX_PATH];
  const DWORD n =
      GetFullPathNameW(reinterpret_cast<const wchar_t*>(target.c_str()), MAX_PATH, full, nullptr);
  std::u16string settings =
      n > 0 && n < MAX_PATH ? reinterpret_cast<const char16_t*>(full) : target;
  if (GetPathKind(settings.c_str()) == PATH_FOLDER) settings += u"\\pelkmenu.pkc";
  const std::u16string folder = settings.substr(0, settings.rfind(u'\\'));
  SetProgramFolder(folder.c_str());
  if (folder.size() > 1 && folder[1] == u':') {
    const std::u16string root = folder.substr(0, 2) + u"\\";
    SetCurrentDirectoryW(reinterpret_cast<const wchar_t*>(root.c_str()));
  }
  return settings;
}

std::string Shown(const std::u16string& file) { return EncodeUtf8(file); }

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::vector<std::u16string> args;
  for (int i = 1; i < argc; ++i) args.push_back(reinterpret_cast<const char16_t*>(argv[i]));
  return RunChecker(args, CheckerHost{true, Prepare, Shown});
}
