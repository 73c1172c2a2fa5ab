// Seam: databases of the device's object store ("clog.db", the call log). A desktop has no
// object store: there every database is missing.
#pragma once
#include "platform/types.h"

namespace pl {

using CEOID = DWORD;
using CEPROPID = DWORD;

struct CEGUID {
  DWORD Data1, Data2, Data3, Data4;
};

constexpr DWORD CEDB_SEEK_BEGINNING = 2;

// oid points at the object id (0: find the database by name); request is always null here. INVALID_HANDLE_VALUE when the database cannot be opened;
// the handle is closed with pl::CloseHandle (platform/sync.h).
HANDLE CeOpenDatabaseEx(CEGUID* volume, CEOID* oid, const char16_t* name, CEPROPID sortProperty,
                        DWORD flags, void* request);
// The record sought, 0 when there is none. index is always null here.
CEOID CeSeekDatabase(HANDLE database, DWORD seekType, DWORD value, DWORD* index);
BOOL CeDeleteRecord(HANDLE database, CEOID record);

}  // namespace pl
