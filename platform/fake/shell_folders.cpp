// Fake special folders: a table of paths by folder id that tests may change.
#include "platform/fake/shell_folders.h"

#include <map>

#include "platform/fake/world.h"
#include "platform/shell_folders.h"

namespace fake {
namespace {

struct SpecialFolders {
  std::map<int, std::u16string> paths{
      {pl::CSIDL_STARTMENU, u"\\Windows\\Start Menu"},
      {pl::CSIDL_PROGRAMS, u"\\Windows\\Start Menu\\Programs"},
  };
};

}  // namespace

void SetSpecialFolder(int csidl, const std::u16string& path) {
  State<SpecialFolders>().paths[csidl] = path;
}

}  // namespace fake

namespace pl {

BOOL SHGetSpecialFolderPath(HWND, char16_t* path, int csidl, BOOL) {
  if (!path) return 0;
  path[0] = 0;
  const auto& paths = fake::State<fake::SpecialFolders>().paths;
  auto found = paths.find(csidl);
  if (found == paths.end() || found->second.empty()) return 0;
  std::u16string value = found->second.substr(0, 259);
  value.copy(path, value.size());
  path[value.size()] = 0;
  return 1;
}

}  // namespace pl
