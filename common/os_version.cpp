// The major version from GetVersionExW.
#include "common/os_version.h"

#include "platform/system.h"

int GetOsMajorVersion() {
  pl::OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  return pl::GetVersionExW(&info) ? int(info.dwMajorVersion) : 0;
}
