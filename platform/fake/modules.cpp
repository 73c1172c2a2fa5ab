// Fake module loading: existing device files load, handles are stable per path.
#include "platform/fake/modules.h"

#include <map>
#include <sys/stat.h>

#include "platform/fake/world.h"
#include "platform/modules.h"

namespace {

struct ModulesState {
  std::uintptr_t next = 0x100;
  std::map<std::u16string, std::uintptr_t> handles;  // lower-case path -> handle
  std::map<std::uintptr_t, int> loads;
};

ModulesState& S() { return fake::State<ModulesState>(); }

}  // namespace

namespace fake {

pl::HMODULE ModuleOf(const std::u16string& devicePath) {
  std::uintptr_t& h = S().handles[fake::AsciiLower(devicePath)];
  if (!h) h = S().next++;
  return reinterpret_cast<pl::HMODULE>(h);
}

void CountModuleLoad(pl::HMODULE module) { ++S().loads[reinterpret_cast<std::uintptr_t>(module)]; }

int LoadedModules() {
  int n = 0;
  for (const auto& entry : S().loads) n += entry.second;
  return n;
}

}  // namespace fake

namespace pl {

HMODULE LoadLibraryExW(const char16_t* file, HANDLE, DWORD flags) {
  if (!file || !*file) return nullptr;
  struct stat st;
  HMODULE module = nullptr;
  if (stat(fake::HostPath(file).c_str(), &st) == 0 && S_ISREG(st.st_mode))
    module = fake::ModuleOf(file);
  fake::Log("LoadLibraryEx " + fake::Utf8(file) + " flags=" + std::to_string(flags) + " -> " +
            std::to_string(reinterpret_cast<std::uintptr_t>(module)));
  if (module) ++S().loads[reinterpret_cast<std::uintptr_t>(module)];
  return module;
}

BOOL FreeLibrary(HMODULE module) {
  auto found = S().loads.find(reinterpret_cast<std::uintptr_t>(module));
  if (found == S().loads.end() || found->second == 0) return 0;
  --found->second;
  fake::Log("FreeLibrary " + std::to_string(reinterpret_cast<std::uintptr_t>(module)));
  return 1;
}

}  // namespace pl
