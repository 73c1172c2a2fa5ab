// Starting a process on the device, whose CreateProcessW takes no STARTUPINFOW.
#include "platform/win32/ce_api.h"
#include "platform/win32/twins.h"

::STARTUPINFOW* w32::StartupInfo(::STARTUPINFOW*) { return nullptr; }
