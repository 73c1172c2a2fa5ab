// The fake input panel keeps its flags; full screen is only logged.
#include "platform/fake/shell_bar.h"

#include "platform/fake/world.h"
#include "platform/shell_bar.h"

namespace {

// Keeps one flag word for the input panel in per-world state, shared by the test accessors and
// SHSipInfo, so a value set through one is read by the other. SHFullScreen keeps nothing and only
// logs.
struct ShellBarState {
  pl::DWORD sipFlags = 0;
};

ShellBarState& S() { return fake::State<ShellBarState>(); }

}  // namespace

namespace fake {

void SetSipFlags(pl::DWORD flags) { S().sipFlags = flags; }
pl::DWORD SipFlags() { return S().sipFlags; }

}  // namespace fake

namespace pl {

BOOL SHSipInfo(UINT action, UINT, SIPINFO* info, UINT) {
  // A null or wrongly sized structure is refused before any change or log line.
  if (!info || info->cbSize != sizeof(SIPINFO)) return 0;
  if (action == SPI_GETSIPINFO) info->fdwFlags = S().sipFlags;
  if (action == SPI_SETSIPINFO) S().sipFlags = info->fdwFlags;
  fake::Log("SHSipInfo " + std::to_string(action) + " size=" + std::to_string(info->cbSize) +
            " flags=" + fake::Hex(info->fdwFlags));
  return action == SPI_GETSIPINFO || action == SPI_SETSIPINFO;
}

BOOL SHFullScreen(HWND window, DWORD state) {
  fake::Log("SHFullScreen " + std::to_string(reinterpret_cast<std::uintptr_t>(window)) + " " +
            fake::Hex(state));
  return 1;
}

}  // namespace pl
