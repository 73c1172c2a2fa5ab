// The call log database of the device's object store.
#include "platform/call_log.h"

#include <new>

#include "platform/win32/ce_api.h"

namespace pl {
namespace {

constexpr DWORD kReadBuffer = 0x20000;
constexpr WORD kNumber = 6, kName = 7, kExtra = 10;

struct CallLog {
  ::HANDLE database;
  BYTE* buffer;
};

void Copy(char16_t* out, const wchar_t* text) {
  int i = 0;
  for (; text && text[i] && i < 259; ++i) out[i] = char16_t(text[i]);
  out[i] = 0;
}

}  // namespace

HANDLE OpenCallLog() {
  ::CEGUID store;
  CREATE_SYSTEMGUID(&store);
  ::CEOID oid = 0;
  ::HANDLE database =
      ::CeOpenDatabaseEx(&store, &oid, const_cast<LPWSTR>(L"clog.db"), 0, CEDB_AUTOINCREMENT,
                         nullptr);
  if (database == INVALID_HANDLE_VALUE) return nullptr;
  ::CEOIDINFO info;
  CallLog* log = nullptr;
  if (::CeOidGetInfo(oid, &info)) {
    log = new (std::nothrow) CallLog{database, nullptr};
    if (log) log->buffer = static_cast<BYTE*>(::LocalAlloc(LMEM_FIXED, kReadBuffer));
    if (log && !log->buffer) {
      delete log;
      log = nullptr;
    }
  }
  if (!log) ::CloseHandle(database);
  return reinterpret_cast<HANDLE>(log);
}

BOOL ReadCallLogRecord(HANDLE handle, CALLLOGRECORD* record) {
  CallLog* log = reinterpret_cast<CallLog*>(handle);
  if (!log) return FALSE;
  BYTE* buffer = log->buffer;
  ::DWORD size = kReadBuffer;
  ::WORD count = 0;
  if (!::CeReadRecordPropsEx(log->database, 0, &count, nullptr, &buffer, &size, nullptr))
    return FALSE;
  record->number[0] = record->name[0] = record->extra[0] = 0;
  const ::CEPROPVAL* values = reinterpret_cast<const ::CEPROPVAL*>(buffer);
  for (::WORD i = 0; i < count; ++i) {
    if (LOWORD(values[i].propid) != CEVT_LPWSTR) continue;
    switch (HIWORD(values[i].propid)) {
      case kNumber: Copy(record->number, values[i].val.lpwstr); break;
      case kName: Copy(record->name, values[i].val.lpwstr); break;
      case kExtra: Copy(record->extra, values[i].val.lpwstr); break;
    }
  }
  return TRUE;
}

void CloseCallLog(HANDLE handle) {
  CallLog* log = reinterpret_cast<CallLog*>(handle);
  if (!log) return;
  ::CloseHandle(log->database);
  ::LocalFree(log->buffer);
  delete log;
}

}  // namespace pl
