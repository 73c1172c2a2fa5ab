// pelkcheck on the build machine: checks a configuration folder as the device would see it.
// The folder of the settings file stands for the launcher's program folder (where the
// programs look up every name that is no existing file) and for the root of the device, so
// "\tools.pkm" and "tools.pkm" both name the folder's tools.pkm, without regard to case.
// Programs and pictures named by device paths are not looked for: the folder holds none of the
// device's files (pelkcheck.exe beside the launcher checks them). Files are shown as paths of
// the build machine. The settings file is named by its bare name, as its includes name it, so
// that an include of it is known for the file being read, as on the device.
#include <filesystem>
#include <string>

#include "checker/command_line.h"
#include "platform/fake/system.h"
#include "platform/fake/world.h"

namespace {

namespace fs = std::filesystem;

fs::path folder;

std::u16string Prepare(const std::u16string& target) {
  fs::path settings = fake::Utf8(target);
  std::error_code ec;
  if (fs::is_directory(settings, ec)) settings /= "pelkmenu.pkc";
  folder = settings.parent_path().empty() ? fs::path(".") : settings.parent_path();
  fake::world().root = fs::absolute(folder, ec).string();
  fake::SetModulePath(u"\\pelkmenu.exe");
  return fake::Utf16(settings.filename().string());
}

std::string Shown(const std::u16string& file) {
  std::string path = fake::Utf8(file);
  for (char& c : path)
    if (c == '\\') c = '/';
  return (folder / path.substr(!path.empty() && path[0] == '/')).string();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::u16string> args;
  for (int i = 1; i < argc; ++i) args.push_back(fake::Utf16(argv[i]));
  return RunChecker(args, CheckerHost{false, Prepare, Shown});
}
