// Fake keyboard: key events go to the log and to the test's hook; typed characters to the log.
#include "platform/fake/keyboard.h"

#include <cstdio>

#include "platform/fake/world.h"
#include "platform/keyboard.h"

namespace {

struct KeyboardState {
  std::function<void(pl::BYTE, pl::DWORD)> hook;
};

KeyboardState& S() { return fake::State<KeyboardState>(); }

}  // namespace

namespace fake {

void OnKeyEvent(std::function<void(pl::BYTE, pl::DWORD)> hook) { S().hook = std::move(hook); }

}  // namespace fake

namespace pl {

void keybd_event(BYTE virtualKey, BYTE scanCode, DWORD flags, std::uintptr_t extraInfo) {
  char line[80];
  std::snprintf(line, sizeof line, "keybd_event 0x%x %u 0x%x %lu", unsigned(virtualKey),
                unsigned(scanCode), unsigned(flags), static_cast<unsigned long>(extraInfo));
  fake::Log(line);
  if (auto hook = S().hook) hook(virtualKey, flags);
}

}  // namespace pl

namespace pl {

BOOL PostKeybdMessage(HWND window, UINT vKey, UINT keyState, UINT characters,
                      const UINT* shiftStates, const UINT* characterBuffer) {
  std::string shifts, chars;
  for (UINT i = 0; i < characters; ++i) {
    shifts += (i ? "," : "") + fake::Hex(shiftStates[i]);
    chars += (i ? "," : "") + fake::Hex(characterBuffer[i]);
  }
  fake::Log("PostKeybdMessage " + std::to_string(reinterpret_cast<std::intptr_t>(window)) + " " +
            fake::Hex(vKey) + " " + fake::Hex(keyState) + " " +
            std::to_string(characters) + " shift=" + shifts + " char=" + chars);
  return 1;
}

}  // namespace pl
