// Sounds: PlaySoundW of a device path, on a desktop and on the device.
#include "platform/sound.h"

#include "platform/win32/twins.h"

#include <mmsystem.h>

namespace pl {

BOOL PlaySoundW(const char16_t* sound, HMODULE module, DWORD flags) {
  if (!sound) return FALSE;
  return ::PlaySoundW(w32::PlatformPath(sound).c_str(), w32::H<::HMODULE>(module), flags);
}

}  // namespace pl
