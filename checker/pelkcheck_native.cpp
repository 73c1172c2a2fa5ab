// pelkcheck on the build machine: checks a configuration folder as the device would see it.
// The folder of the settings file stands for the launcher's program folder (where the
// programs look up every name that is no existing file) and for the root of the device, so
// "\tools.pkm" and "tools.pkm" both name the folder's tools.pkm, without regard to case.
// Programs and pictures named by device paths are not looked for: the folder holds none of the
// device's files (pelkcheck.exe beside the launcher checks them).
//   pelkcheck FILE.pkc | FOLDER      (a folder: its pelkmenu.pkc)
// Prints "file:line: message" for each finding; exit code 1 when there are any, 2 on misuse.
#include <cstdio>
#include <filesystem>
#include <string>

#include "checker/config_check.h"
#include "platform/fake/system.h"
#include "platform/fake/world.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pelkcheck FILE.pkc | FOLDER\n");
    return 2;
  }
  namespace fs = std::filesystem;
  fs::path settings = argv[1];
  std::error_code ec;
  if (fs::is_directory(settings, ec)) settings /= "pelkmenu.pkc";
  const fs::path folder = settings.parent_path().empty() ? fs::path(".") : settings.parent_path();
  fake::world().root = fs::absolute(folder, ec).string();
  fake::SetModulePath(u"\\pelkmenu.exe");

  const std::u16string device = u"\\" + fake::Utf16(settings.filename().string());
  const std::vector<Finding> findings = CheckConfiguration(device.c_str(), false);
  for (const Finding& f : findings) {
    std::string file = fake::Utf8(f.file);
    for (char& c : file)
      if (c == '\\') c = '/';
    const std::string shown = (folder / file.substr(file.empty() || file[0] != '/' ? 0 : 1)).string();
    if (f.line > 0) std::printf("%s:%d: %s\n", shown.c_str(), f.line, fake::Utf8(f.message).c_str());
    else std::printf("%s: %s\n", shown.c_str(), fake::Utf8(f.message).c_str());
  }
  return findings.empty() ? 0 : 1;
}
