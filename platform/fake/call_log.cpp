// Fake call log: records in the order they were added, read through one open handle at a time.
#include "platform/fake/call_log.h"

#include <algorithm>
#include <vector>

#include "platform/call_log.h"
#include "platform/fake/world.h"

namespace {

struct Record {
  std::u16string number, name, extra;
};

struct CallLogState {
  bool exists = false;
  std::vector<Record> records;
  std::size_t next = 0;
};

CallLogState& S() { return fake::State<CallLogState>(); }

void Copy(char16_t* out, const std::u16string& text) {
  const std::size_t n = std::min<std::size_t>(text.size(), 259);
  std::copy_n(text.begin(), n, out);
  out[n] = 0;
}

}  // namespace

namespace fake {

void MakeCallLog() { S().exists = true; }

void AddCallLogRecord(const std::u16string& number, const std::u16string& name,
                      const std::u16string& extra) {
  S().exists = true;
  S().records.push_back({number, name, extra});
}

}  // namespace fake

namespace pl {

HANDLE OpenCallLog() {
  fake::Log(std::string("OpenCallLog -> ") + (S().exists ? "1" : "0"));
  if (!S().exists) return nullptr;
  S().next = 0;
  return reinterpret_cast<HANDLE>(&S());
}

BOOL ReadCallLogRecord(HANDLE log, CALLLOGRECORD* record) {
  if (log != reinterpret_cast<HANDLE>(&S()) || S().next >= S().records.size()) return 0;
  const Record& r = S().records[S().next++];
  Copy(record->number, r.number);
  Copy(record->name, r.name);
  Copy(record->extra, r.extra);
  return 1;
}

void CloseCallLog(HANDLE) {}

}  // namespace pl
