// COM start-up on a desktop: the launcher's thread owns windows, so it joins COM as a
// single-threaded apartment whatever the caller asks (the shell may have made it one already,
// and asking for another kind would then fail).
#include "platform/new_documents.h"

#include <objbase.h>

#include "platform/win32/win32.h"

namespace pl {

HRESULT CoInitializeEx(void*, DWORD) {
  return ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

}  // namespace pl
