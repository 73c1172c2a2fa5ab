// A CE SDK's <windbase.h> as the device files see it, for the test command's second syntax pass
// (scripts/ce_check.sh): the object store's database calls and records the call log reads and clears,
// written from their documented declarations.
#pragma once
#include <windows.h>

typedef DWORD CEOID;
typedef DWORD CEPROPID;
typedef struct _CEGUID {
  DWORD Data1;
  DWORD Data2;
  DWORD Data3;
  DWORD Data4;
} CEGUID, *PCEGUID;
#define CREATE_SYSTEMGUID(pguid) (memset((pguid), 0xFF, sizeof(CEGUID)))
#define CEDB_AUTOINCREMENT 0x00000001
#define CEVT_LPWSTR 31
#define CEDB_SEEK_BEGINNING 0x00000002

typedef struct _CEBLOB {
  DWORD dwCount;
  LPBYTE lpb;
} CEBLOB;
typedef union _CEVALUNION {
  short iVal;
  USHORT uiVal;
  long lVal;
  ULONG ulVal;
  FILETIME filetime;
  LPWSTR lpwstr;
  CEBLOB blob;
  BOOL boolVal;
  double dblVal;
} CEVALUNION;
typedef struct _CEPROPVAL {
  CEPROPID propid;
  WORD wLenData;
  WORD wFlags;
  CEVALUNION val;
} CEPROPVAL, *PCEPROPVAL;
typedef struct _CEOIDINFO {
  WORD wObjType;
  WORD wPad;
  BYTE info[596];
} CEOIDINFO, *PCEOIDINFO;

extern "C" {
HANDLE WINAPI CeOpenDatabaseEx(PCEGUID pguid, CEOID* poid, LPWSTR lpszName, CEPROPID propid,
                               DWORD dwFlags, void* pRequest);
BOOL WINAPI CeOidGetInfo(CEOID oid, CEOIDINFO* poidInfo);
CEOID WINAPI CeReadRecordPropsEx(HANDLE hDbase, DWORD dwFlags, LPWORD lpcPropID,
                                 CEPROPID* rgPropID, LPBYTE* lplpBuffer, LPDWORD lpcbBuffer,
                                 HANDLE hHeap);
CEOID WINAPI CeSeekDatabase(HANDLE hDatabase, DWORD dwSeekType, DWORD dwValue, LPDWORD lpdwIndex);
BOOL WINAPI CeDeleteRecord(HANDLE hDatabase, CEOID oidRecord);
}
