// The phone's call log: the database "clog.db" of the object store, read record by record in
// its own order. A device without a phone (and a desktop) has none.
#pragma once
#include "platform/types.h"

namespace pl {

// The three texts of a record that the launcher shows, each "" when the record lacks it
// (property ids 6, 7 and 10, strings); cut to 259 characters.
struct CALLLOGRECORD {
  char16_t number[260];
  char16_t name[260];
  char16_t extra[260];
};

// Opens the database (CeOpenDatabaseEx in the object store, auto-increment) and reads its
// information (CeOidGetInfo); null when either fails.
HANDLE OpenCallLog();
// The next record (CeReadRecordPropsEx, all properties); FALSE at the end or on a failed read.
BOOL ReadCallLogRecord(HANDLE log, CALLLOGRECORD* record);
void CloseCallLog(HANDLE log);

}  // namespace pl
