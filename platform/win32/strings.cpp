// LoadStringW on the real platform.
#include "platform/strings.h"
#include "platform/win32/win32.h"

namespace pl {

int LoadStringW(HMODULE module, UINT id, char16_t* buffer, int bufferMax) {
  HINSTANCE instance = w32::InstanceOf(module);
  int length = ::LoadStringW(instance, id, w32::W(buffer), bufferMax);
  if (length <= 0 && bufferMax > 0) buffer[0] = 0;
  return length > 0 ? length : 0;
}

}  // namespace pl
