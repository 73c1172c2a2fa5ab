// The fake sound: each PlaySoundW is one log line.
#include "platform/fake/sound.h"

#include "platform/fake/world.h"
#include "platform/sound.h"

namespace pl {

BOOL PlaySoundW(const char16_t* sound, HMODULE, DWORD flags) {
  fake::Log("PlaySound \"" + fake::Utf8(sound ? sound : u"") + "\" " + fake::Hex(flags));
  return 1;
}

}  // namespace pl
