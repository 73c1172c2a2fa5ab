// A desktop has no object store: every database is missing.
#include "platform/database.h"
#include "platform/win32/win32.h"

namespace pl {

HANDLE CeOpenDatabaseEx(CEGUID*, CEOID*, const char16_t*, CEPROPID, DWORD, void*) {
  ::SetLastError(ERROR_FILE_NOT_FOUND);
  return INVALID_HANDLE_VALUE;
}

CEOID CeSeekDatabase(HANDLE, DWORD, DWORD, DWORD*) { return 0; }

BOOL CeDeleteRecord(HANDLE, CEOID) { return FALSE; }

}  // namespace pl
