// The fake world's table of open kernel handles, shared by every service that gives them out.
#include "platform/fake/handles.h"

#include <cstdint>
#include <map>
#include <string>

#include "platform/fake/world.h"
#include "platform/sync.h"

namespace fake {
namespace {

struct Open {
  HandleKind kind;
  std::function<void(pl::HANDLE)> release;
};

struct HandleState {
  std::map<std::uintptr_t, Open> open;
  std::uintptr_t next[int(HandleKind::Snapshot) + 1] = {0x1000, 0x50000, 0x60000, 0x70000};
};

HandleState& S() { return State<HandleState>(); }

std::uintptr_t Key(pl::HANDLE h) { return reinterpret_cast<std::uintptr_t>(h); }

}  // namespace

pl::HANDLE NewKernelHandle(HandleKind kind, std::function<void(pl::HANDLE)> release) {
  std::uintptr_t key = S().next[int(kind)]++;
  S().open[key] = Open{kind, std::move(release)};
  return reinterpret_cast<pl::HANDLE>(key);
}

bool CloseKernelHandle(pl::HANDLE handle) {
  auto it = S().open.find(Key(handle));
  if (it == S().open.end()) return false;
  std::function<void(pl::HANDLE)> release = std::move(it->second.release);
  S().open.erase(it);  // first, so that a release that closes more handles sees this one gone
  if (release) release(handle);
  return true;
}

bool IsKernelHandle(pl::HANDLE handle, HandleKind kind) {
  auto it = S().open.find(Key(handle));
  return it != S().open.end() && it->second.kind == kind;
}

std::vector<pl::HANDLE> OpenKernelHandles() {
  std::vector<pl::HANDLE> out;
  for (const auto& [key, open] : S().open) out.push_back(reinterpret_cast<pl::HANDLE>(key));
  return out;
}

pl::BOOL CloseLogged(const char* call, pl::HANDLE handle) {
  std::string line =
      std::string(call) + " " + std::to_string(reinterpret_cast<std::intptr_t>(handle));
  if (!CloseKernelHandle(handle)) {
    Log(line + " -> 0");
    pl::SetLastError(pl::ERROR_INVALID_HANDLE);
    return 0;
  }
  Log(line);
  return 1;
}

}  // namespace fake
