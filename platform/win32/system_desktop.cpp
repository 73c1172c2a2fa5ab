// Starting a process on a desktop, whose CreateProcessW needs a STARTUPINFOW.
#include "platform/win32/twins.h"

::STARTUPINFOW* w32::StartupInfo(::STARTUPINFOW* blank) {
  *blank = ::STARTUPINFOW{};
  blank->cb = sizeof *blank;
  return blank;
}
