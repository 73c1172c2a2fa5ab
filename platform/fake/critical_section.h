// Test inspection of the fake critical sections (the fake world runs on one thread, so a lock
// only counts how often it is held).
#pragma once

namespace fake {

// Critical sections entered and not yet left, over all sections.
int HeldLocks();

}  // namespace fake
