// The device's paths on the device: they are what its calls take.
#include "platform/win32/ce_api.h"
#include "platform/win32/twins.h"

std::wstring w32::PlatformPath(const char16_t* devicePath) { return w32::W(devicePath); }
