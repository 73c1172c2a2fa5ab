// Fake resources of the running program. Reading resources has no effect, so nothing is logged.
#include "platform/fake/resources.h"

#include <map>
#include <utility>

#include "platform/fake/world.h"
#include "platform/resources.h"

namespace {

// Serves resource bytes that tests store by type and name. FindResourceW hands out the address of
// the stored string as the HRSRC, LoadResource passes the same address on, and SizeofResource and
// LockResource read the string through it.
struct ResourceState {
  std::map<std::pair<std::u16string, std::u16string>, std::string> resources;
  bool failLoad = false;
};

ResourceState& S() { return fake::State<ResourceState>(); }

const std::string* Find(pl::HRSRC r) { return reinterpret_cast<const std::string*>(r); }

}  // namespace

namespace fake {

void SetResource(const std::u16string& type, const std::u16string& name, const std::string& bytes) {
  // Map entries stay in place when others are added, so earlier handles remain valid. Setting the
  // same pair again changes the string behind its handle, and a pointer from LockResource may then
  // dangle.
  S().resources[{type, name}] = bytes;
}

void FailLoadResource(bool fail) { S().failLoad = fail; }

}  // namespace fake

namespace pl {

HRSRC FindResourceW(HMODULE module, const char16_t* name, const char16_t* type) {
  // Only a null module, the running program, has resources here.
  if (module || !name || !type) return nullptr;
  auto it = S().resources.find({type, name});
  return it == S().resources.end() ? nullptr : reinterpret_cast<HRSRC>(&it->second);
}

HANDLE LoadResource(HMODULE, HRSRC resource) {
  if (!resource || S().failLoad) return nullptr;
  return reinterpret_cast<HANDLE>(resource);
}

DWORD SizeofResource(HMODULE, HRSRC resource) {
  return resource ? DWORD(Find(resource)->size()) : 0;
}

const void* LockResource(HANDLE loaded) {
  return loaded ? reinterpret_cast<const std::string*>(loaded)->data() : nullptr;
}

}  // namespace pl
