// CLPA: a growable array of 64-bit entries (pointers or numbers) with a growth step and an
// optional comparison for sorting. A plain record: a new one is all zero, its owner calls Free.
// The block comes from pl::LocalAlloc; a failed allocation shows "CLPA: alloc error!" or
// "CLPA: realloc error!" (ReportError) and leaves the array as it was.
#pragma once
#include <cstdint>

#include "common/banned.h"

struct CLPA {
  std::uint64_t* items = nullptr;  // null while nothing is allocated
  std::uint32_t count = 0;
  std::uint32_t capacity = 0;
  std::uint32_t growBy = 0;  // spare entries reserved at each growth
  int (*compare)(const void* a, const void* b) = nullptr;  // over two entries, for Sort

  // Appends value; false after an allocation failure.
  bool Add(std::uint64_t value);
  // A pointer is stored widened with sign extension.
  bool AddPointer(const void* p) { return Add(FromPointer(p)); }
  // Removes entry index, moving the later ones down; false if index is not below count.
  bool RemoveAt(std::uint32_t index);
  // qsort with compare; nothing when compare is none.
  void Sort();
  // Releases the block; items, count, capacity become 0; growBy and compare stay.
  void Free();
  // Returns the previous value.
  std::uint32_t SetGrowBy(std::uint32_t value);

  template <class T>
  T* PointerAt(std::uint32_t index) const {
    return reinterpret_cast<T*>(static_cast<std::intptr_t>(items[index]));
  }
  static std::uint64_t FromPointer(const void* p) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::intptr_t>(p));
  }
};
