// Test set-up of the fake program's resources.
#pragma once
#include <string>

namespace fake {

// Stores bytes as the running program's resource of this type and name (both compared exactly).
void SetResource(const std::u16string& type, const std::u16string& name, const std::string& bytes);
// While set, LoadResource fails.
void FailLoadResource(bool fail);

}  // namespace fake
