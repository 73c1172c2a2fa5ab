// A desktop has no object store and so no call log.
#include "platform/call_log.h"

namespace pl {

HANDLE OpenCallLog() { return nullptr; }
BOOL ReadCallLogRecord(HANDLE, CALLLOGRECORD*) { return 0; }
void CloseCallLog(HANDLE) {}

}  // namespace pl
