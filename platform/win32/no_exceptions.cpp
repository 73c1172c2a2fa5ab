// The programs are built without exceptions: nothing catches one, so a failed allocation or a
// failed check of the C++ library ends the process at once, as an uncaught exception would.
// Defining these here keeps the library's throwing versions, and with them the whole
// exception runtime (unwinder, terminate handler with its demangler, thread-local state and the
// thread library under it), out of both programs.
#include <cstdlib>
#include <new>

#include "platform/win32/win32.h"

void* operator new(std::size_t size) {
  void* block = std::malloc(size ? size : 1);
  if (!block) std::abort();
  return block;
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size ? size : 1);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

#ifdef __GLIBCXX__
// Where the library's inline code reports a failed check (a string or vector beyond its maximum
// size, an index out of range).
namespace std {
void __throw_bad_alloc() { abort(); }
void __throw_bad_array_new_length() { abort(); }
void __throw_length_error(const char*) { abort(); }
void __throw_logic_error(const char*) { abort(); }
void __throw_out_of_range(const char*) { abort(); }
void __throw_out_of_range_fmt(const char*, ...) { abort(); }
void __throw_invalid_argument(const char*) { abort(); }
}  // namespace std
#endif

// Function-local statics: the library's guards throw on a recursive start. The first byte of a
// guard says "made" (the compiler's own fast path reads it), the second "being made"; a thread
// that finds a static being made by another waits until it is.
extern "C" {
int __cxa_guard_acquire(long long* guard) {
  char* state = reinterpret_cast<char*>(guard);
  for (;;) {
    if (__atomic_load_n(&state[0], __ATOMIC_ACQUIRE)) return 0;
    char idle = 0;
    if (__atomic_compare_exchange_n(&state[1], &idle, 1, false, __ATOMIC_ACQ_REL,
                                    __ATOMIC_ACQUIRE))
      return 1;
    ::Sleep(0);
  }
}
void __cxa_guard_release(long long* guard) {
  __atomic_store_n(&reinterpret_cast<char*>(guard)[0], 1, __ATOMIC_RELEASE);
}
void __cxa_guard_abort(long long* guard) {
  __atomic_store_n(&reinterpret_cast<char*>(guard)[1], 0, __ATOMIC_RELEASE);
}
}
