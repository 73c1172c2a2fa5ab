// Databases of the device's object store.
#include "platform/database.h"
#include "platform/win32/ce_api.h"

namespace pl {

HANDLE CeOpenDatabaseEx(CEGUID* volume, CEOID* oid, const char16_t* name, CEPROPID sortProperty,
                        DWORD flags, void* request) {
  ::CEGUID guid{};
  // The two GUID records are separate types, so the four words are copied over. A null volume
  // stays null in the call below instead of becoming a zeroed GUID.
  if (volume) guid = {volume->Data1, volume->Data2, volume->Data3, volume->Data4};
  ::CEOID id = oid ? *oid : 0;
  ::HANDLE h = ::CeOpenDatabaseEx(volume ? &guid : nullptr, &id, const_cast<LPWSTR>(w32::W(name)),
                                  sortProperty, flags, request);
  // The id goes both ways: the local copy starts from the caller's value, or from 0 without one,
  // and is written back whether or not the open succeeded. Check the returned handle before using
  // it.
  if (oid) *oid = id;
  return w32::H<HANDLE>(h);
}

CEOID CeSeekDatabase(HANDLE database, DWORD seekType, DWORD value, DWORD* index) {
  return ::CeSeekDatabase(w32::H<::HANDLE>(database), seekType, value,
                          reinterpret_cast<LPDWORD>(index));
}

BOOL CeDeleteRecord(HANDLE database, CEOID record) {
  return ::CeDeleteRecord(w32::H<::HANDLE>(database), record);
}

}  // namespace pl
