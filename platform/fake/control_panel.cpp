// Fake "CPlApplet" entries: CPL_INIT, CPL_GETCOUNT and CPL_NEWINQUIRE answered from the names
// a test gave; applet i's icon is icon resource 100 + i of its library.
#include "platform/fake/control_panel.h"

#include <algorithm>
#include <map>

#include "platform/control_panel.h"
#include "platform/draw.h"
#include "platform/fake/draw.h"
#include "platform/fake/modules.h"
#include "platform/fake/world.h"

namespace {

struct Library {
  std::vector<std::u16string> names;
  bool refuseInit = false;
};

struct AppletState {
  std::map<pl::HMODULE, Library> libraries;
};

AppletState& S() { return fake::State<AppletState>(); }

}  // namespace

namespace fake {

void AddAppletLibrary(const std::u16string& devicePath, const std::vector<std::u16string>& names,
                      bool refuseInit) {
  S().libraries[ModuleOf(devicePath)] = Library{names, refuseInit};
}

}  // namespace fake

namespace pl {

BOOL HasCPlApplet(HMODULE library) { return S().libraries.count(library) != 0; }

LONG CPlApplet(HMODULE library, HWND, UINT message, LPARAM lParam1, LPARAM lParam2) {
  auto found = S().libraries.find(library);
  if (found == S().libraries.end()) return 0;
  fake::Log("CPlApplet " + std::to_string(reinterpret_cast<std::uintptr_t>(library)) + " " +
            std::to_string(message) + " " + std::to_string(lParam1));
  const Library& l = found->second;
  switch (message) {
    case CPL_INIT: return l.refuseInit ? 0 : 1;
    case CPL_GETCOUNT: return LONG(l.names.size());
    case CPL_NEWINQUIRE: {
      if (lParam1 < 0 || std::size_t(lParam1) >= l.names.size()) return 1;
      auto* info = reinterpret_cast<NEWCPLINFOW*>(lParam2);
      const std::u16string& name = l.names[std::size_t(lParam1)];
      const std::size_t n = std::min<std::size_t>(name.size(), 31);
      std::copy_n(name.begin(), n, info->szName);
      info->szName[n] = 0;
      fake::AddIconResource(library, UINT(100 + lParam1));
      info->hIcon = LoadIconImage(library, UINT(100 + lParam1), 32, 32);
      return 0;
    }
  }
  return 0;
}

}  // namespace pl
