// The fake keyboard: every injected key and character becomes one log line.
#include "platform/fake/keyboard.h"

#include "platform/fake/log_text.h"
#include "platform/fake/world.h"
#include "platform/keyboard.h"

namespace pl {

using fake::HexText;

void keybd_event(BYTE vk, BYTE scan, DWORD flags, std::uintptr_t extraInfo) {
  fake::Log("keybd_event " + HexText(vk) + " " + std::to_string(scan) + " " + HexText(flags) +
            " " + std::to_string(extraInfo));
}

BOOL PostKeybdMessage(HWND window, UINT vKey, UINT keyState, UINT characters,
                      const UINT* shiftStates, const UINT* characterBuffer) {
  std::string shifts, chars;
  for (UINT i = 0; i < characters; ++i) {
    shifts += (i ? "," : "") + HexText(shiftStates[i]);
    chars += (i ? "," : "") + HexText(characterBuffer[i]);
  }
  fake::Log("PostKeybdMessage " + std::to_string(reinterpret_cast<std::intptr_t>(window)) + " " +
            HexText(vKey) + " " + HexText(keyState) + " " + std::to_string(characters) +
            " shift=" + shifts + " char=" + chars);
  return 1;
}

}  // namespace pl
