// Fake local heap: the C heap, with scripted failures and a count of live blocks.
#include "platform/fake/memory.h"

#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/fake/world.h"
#include "platform/memory.h"

namespace {

struct MemoryState {
  int succeedBeforeFailing = -1;  // -1: no failure planned
  int failures = 0;
};

MemoryState& S() { return fake::State<MemoryState>(); }

// Live blocks outlive fake::Reset(): a process-wide list made in one test may be freed or grown
// in the next.
std::map<void*, std::size_t>& Live() {
  static std::map<void*, std::size_t> live;  // block -> size
  return live;
}

// Whether the allocation now being made is one of the planned failures.
bool PlannedFailure() {
  MemoryState& s = S();
  if (s.succeedBeforeFailing < 0) return false;
  if (s.succeedBeforeFailing > 0) {
    --s.succeedBeforeFailing;
    return false;
  }
  if (--s.failures <= 0) s.succeedBeforeFailing = -1;
  return true;
}

}  // namespace

namespace fake {

void FailAllocationAfter(int after, int count) {
  S().succeedBeforeFailing = count > 0 ? after : -1;
  S().failures = count;
}

std::size_t LiveAllocations() { return Live().size(); }

}  // namespace fake

namespace pl {

void* LocalAlloc(UINT flags, std::size_t bytes) {
  if (PlannedFailure()) return nullptr;
  void* block = std::malloc(bytes ? bytes : 1);
  if (!block) return nullptr;
  if (flags & LMEM_ZEROINIT) std::memset(block, 0, bytes);
  Live()[block] = bytes;
  return block;
}

void* LocalReAlloc(void* mem, std::size_t bytes, UINT flags) {
  auto it = Live().find(mem);
  if (it == Live().end() || PlannedFailure()) return nullptr;
  const std::size_t old = it->second;
  Live().erase(it);
  void* block = std::realloc(mem, bytes ? bytes : 1);
  if (!block) {
    Live()[mem] = old;
    return nullptr;
  }
  if ((flags & LMEM_ZEROINIT) && bytes > old) std::memset(static_cast<char*>(block) + old, 0, bytes - old);
  Live()[block] = bytes;
  return block;
}

void* LocalFree(void* mem) {
  auto it = Live().find(mem);
  if (it == Live().end()) return mem;  // not a block of this heap
  std::free(mem);
  Live().erase(it);
  return nullptr;
}

}  // namespace pl
