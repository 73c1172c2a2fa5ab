// Desktop only: the device services that a desktop lacks are requests to the stand-in shell
// (the rig's devshell), sent to its top bar "HHTaskBar" as rig/devshell/device_requests.h
// describes. The host itself is never reset, rotated, turned off or made full screen.
#pragma once
#include "platform/win32/win32.h"
#include "rig/devshell/device_requests.h"

namespace w32 {

// Sends the request text; false when there is no shell or it did not take the request.
bool SendDeviceRequest(devshell::RequestCode code, const wchar_t* text);

// Asks the shell for a value it keeps ("orientation", "sip"); false when there is no shell.
bool QueryDevice(const wchar_t* what, unsigned* value);

}  // namespace w32
