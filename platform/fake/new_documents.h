// Test set-up of fake New-document handlers, by class id.
//
// Effect log lines:
//   CoInitializeEx -> <hr> / CoUninitialize
//   NewDocument <class id> -> <hr>
#pragma once
#include <string>

namespace fake {

// Makes the handler of classId ("{...}", compared without case) creatable.
void AddNewDocumentHandler(const std::u16string& classId);
// While set, CoInitializeEx fails.
void FailComStart(bool fail);

}  // namespace fake
