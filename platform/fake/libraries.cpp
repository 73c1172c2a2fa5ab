// Fake code libraries: functions the tests supply, looked up by library and name.
#include "platform/fake/libraries.h"

#include <map>
#include <utility>

#include "platform/fake/modules.h"
#include "platform/fake/world.h"

namespace {

struct LibrariesState {
  // (lower-case file, name) -> function
  std::map<std::pair<std::u16string, std::u16string>, pl::FARPROC> functions;
  std::map<std::uintptr_t, std::u16string> files;  // loaded handle -> lower-case file
};

LibrariesState& S() { return fake::State<LibrariesState>(); }

}  // namespace

namespace fake {

void AddLibraryFunction(const std::u16string& file, const std::u16string& name,
                        pl::FARPROC function) {
  S().functions[{AsciiLower(file), name}] = function;
}

}  // namespace fake

namespace pl {

HMODULE LoadLibraryW(const char16_t* file) {
  const std::u16string key = fake::AsciiLower(file ? file : u"");
  HMODULE module = nullptr;
  for (const auto& entry : S().functions) {
    if (entry.first.first != key) continue;
    module = fake::ModuleOf(key);
    fake::CountModuleLoad(module);
    S().files[reinterpret_cast<std::uintptr_t>(module)] = key;
    break;
  }
  fake::Log("LoadLibrary " + fake::Utf8(key) + " -> " +
            std::to_string(reinterpret_cast<std::uintptr_t>(module)));
  return module;
}

FARPROC GetProcAddressW(HMODULE module, const char16_t* name) {
  FARPROC found = nullptr;
  auto file = S().files.find(reinterpret_cast<std::uintptr_t>(module));
  if (file != S().files.end() && name) {
    auto it = S().functions.find({file->second, name});
    if (it != S().functions.end()) found = it->second;
  }
  fake::Log("GetProcAddress " + std::to_string(reinterpret_cast<std::uintptr_t>(module)) + " " +
            fake::Utf8(name ? name : u"") + " -> " + (found ? "found" : "none"));
  return found;
}

}  // namespace pl
