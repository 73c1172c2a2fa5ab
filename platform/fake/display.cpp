// The fake display: the orientation as a number, escapes only logged.
#include "platform/fake/display.h"

#include <cstring>

#include "platform/display.h"
#include "platform/fake/world.h"
#include "platform/gdi.h"

namespace {

// Answers device escapes and display mode changes from one small state: an orientation and two
// support flags. The setters in fake prepare that state, and the calls in pl read it. Only
// SetOrientation and a mode change without CDS_TEST alter the orientation. Both pl calls write a
// log line whatever their result.
struct DisplayState {
  pl::DWORD orientation = pl::DMDO_0;
  bool rotation = true;
  bool power = true;
};

DisplayState& S() { return fake::State<DisplayState>(); }

constexpr pl::LONG kBadMode = -2;

}  // namespace

namespace fake {

void SetOrientation(pl::DWORD code) { S().orientation = code; }
pl::DWORD Orientation() { return S().orientation; }
void SetRotationSupported(bool supported) { S().rotation = supported; }
void SetDisplayPowerSupported(bool supported) { S().power = supported; }

}  // namespace fake

namespace pl {

int ExtEscape(HDC dc, int escape, int inSize, const void* in, int, void*) {
  std::string words;
  // Only whole words are read, so 10 bytes give two numbers; a null input gives an empty list. The
  // copy through memcpy avoids any demand on the buffer's alignment.
  for (int i = 0; in && i + 4 <= inSize; i += 4) {
    DWORD word;
    std::memcpy(&word, static_cast<const char*>(in) + i, 4);
    words += (i ? "," : "") + std::to_string(word);
  }
  fake::Log("ExtEscape " + std::to_string(reinterpret_cast<std::uintptr_t>(dc)) + " " +
            std::to_string(escape) + " in=" + words);
  if (escape == QUERYESCSUPPORT) {
    DWORD asked = 0;
    if (in && inSize >= 4) std::memcpy(&asked, in, 4);
    // The query answers 1 or 0, whereas an unsupported escape itself answers -1 below.
    return asked == DWORD(SETPOWERMANAGEMENT) && S().power ? 1 : 0;
  }
  return escape == SETPOWERMANAGEMENT && S().power ? 1 : -1;
}

LONG ChangeDisplaySettingsExW(const char16_t*, DEVMODEW* mode, HWND, DWORD flags, void*) {
  LONG result = DISP_CHANGE_SUCCESSFUL;
  if (!mode) {
    result = kBadMode;
  } else if (flags & CDS_TEST) {
    // The support query is tested first, so it wins if both field bits are set, and it leaves the
    // mode as it was.
    if (mode->dmFields & DM_DISPLAYQUERYORIENTATION) {
      if (!S().rotation) result = kBadMode;
    } else if (mode->dmFields & DM_DISPLAYORIENTATION) {
      mode->dmDisplayOrientation = S().orientation;
    }
  } else if (mode->dmFields & DM_DISPLAYORIENTATION) {
    S().orientation = mode->dmDisplayOrientation;
  }
  // Logged after the work, so a CDS_TEST read shows the orientation just filled in.
  fake::Log("ChangeDisplaySettingsEx size=" + std::to_string(mode ? mode->dmSize : 0) +
            " fields=" + fake::Hex(mode ? mode->dmFields : 0) + " orientation=" +
            std::to_string(mode ? mode->dmDisplayOrientation : 0) + " flags=" +
            fake::Hex(flags) + " -> " + std::to_string(result));
  return result;
}

}  // namespace pl
