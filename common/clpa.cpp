// CLPA: growth by exact steps, removal by moving entries down, sorting with the platform qsort.
#include "common/clpa.h"

#include <cstdlib>

#include "common/message_box.h"
#include "platform/memory.h"

bool CLPA::Add(std::uint64_t value) {
  // The first block holds growBy + 1 entries, later ones the needed count plus growBy: with growBy
  // 4 the first value gets room for 5, and the sixth grows the block to 6 + 4 = 10.
  if (!items && count == 0 && capacity == 0) {
    auto* block = static_cast<std::uint64_t*>(
        pl::LocalAlloc(pl::LPTR, (std::size_t(growBy) + 1) * sizeof(std::uint64_t)));
    if (!block) {
      ReportError(u"CLPA: alloc error!");
      return false;
    }
    items = block;
    capacity = growBy + 1;
  } else if (count + 1 > capacity) {
    const std::uint32_t grown = count + 1 + growBy;
    auto* block = static_cast<std::uint64_t*>(pl::LocalReAlloc(
        items, std::size_t(grown) * sizeof(std::uint64_t), pl::LMEM_MOVEABLE | pl::LMEM_ZEROINIT));
    // The old block is still valid and still in items, as the result is stored only after this
    // test.
    if (!block) {
      ReportError(u"CLPA: realloc error!");
      return false;
    }
    items = block;
    capacity = grown;
  }
  items[count++] = value;
  return true;
}

bool CLPA::RemoveAt(std::uint32_t index) {
  if (index >= count) return false;
  // Goes upwards so that each entry is read before it is overwritten; order is kept and capacity
  // does not shrink.
  for (std::uint32_t i = index + 1; i < count; ++i) items[i - 1] = items[i];
  --count;
  return true;
}

void CLPA::Sort() {
  // The comparison receives pointers to the entries, not the entries. Equal entries may end in any
  // order.
  if (compare && count > 1) std::qsort(items, count, sizeof(std::uint64_t), compare);
}

void CLPA::Free() {
  if (items) pl::LocalFree(items);
  items = nullptr;
  count = 0;
  capacity = 0;
}

std::uint32_t CLPA::SetGrowBy(std::uint32_t value) {
  std::uint32_t previous = growBy;
  growBy = value;
  return previous;
}
