// Test set-up of the fake call log (none until a test makes one).
//
// Effect log line: OpenCallLog -> <0|1>
#pragma once
#include <string>

namespace fake {

// Makes the call log exist (empty).
void MakeCallLog();
// Appends a record (makes the log if needed); an empty text is a property the record lacks.
void AddCallLogRecord(const std::u16string& number, const std::u16string& name,
                      const std::u16string& extra);

}  // namespace fake
