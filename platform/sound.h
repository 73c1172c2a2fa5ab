// Seam: playing a sound file (PlaySoundW).
#pragma once
#include "platform/types.h"

namespace pl {

constexpr DWORD SND_ASYNC = 0x1;
constexpr DWORD SND_NODEFAULT = 0x2;

// module is always null here: sound names a file.
BOOL PlaySoundW(const char16_t* sound, HMODULE module, DWORD flags);

}  // namespace pl
