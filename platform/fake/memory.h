// Test control of the fake local heap: failing chosen allocations and counting live blocks.
// Nothing is logged.
#pragma once
#include <cstddef>

namespace fake {

// The next `after` allocations (LocalAlloc or LocalReAlloc) succeed, the `count` after them
// fail (null), later ones succeed again.
void FailAllocationAfter(int after, int count = 1);

// Blocks allocated and not yet freed, process-wide (they outlive fake::Reset(): compare counts
// taken before and after).
std::size_t LiveAllocations();

}  // namespace fake
