// Code libraries: loading is the same on a desktop and on the device; looking a function up by
// a wide name differs (the twins).
#include "platform/libraries.h"

#include "platform/win32/win32.h"

namespace pl {

HMODULE LoadLibraryW(const char16_t* file) {
  return w32::H<HMODULE>(::LoadLibraryW(w32::W(file)));
}

}  // namespace pl
