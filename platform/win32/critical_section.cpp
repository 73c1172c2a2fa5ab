// Critical sections: the platform's record kept in the seam's storage.
#include "platform/critical_section.h"

#include <new>

#include "platform/win32/win32.h"

namespace pl {
namespace {

// Real() reinterprets the seam's bytes as the platform's record, so a platform record larger than
// the storage must stop the build rather than overwrite what follows it.
static_assert(sizeof(::CRITICAL_SECTION) <= sizeof(CRITICAL_SECTION::storage),
              "the seam's record holds the platform's");

::CRITICAL_SECTION* Real(CRITICAL_SECTION* section) {
  return reinterpret_cast<::CRITICAL_SECTION*>(section->storage);
}

}  // namespace

// Constructs the platform's record inside the caller's storage, with no allocation for the record
// itself. This must come before the other three calls, and the section must then stay at its
// address: a copied or moved critical section is not valid.
void InitializeCriticalSection(CRITICAL_SECTION* section) {
  ::InitializeCriticalSection(new (section->storage)::CRITICAL_SECTION);
}
void DeleteCriticalSection(CRITICAL_SECTION* section) { ::DeleteCriticalSection(Real(section)); }
void EnterCriticalSection(CRITICAL_SECTION* section) { ::EnterCriticalSection(Real(section)); }
void LeaveCriticalSection(CRITICAL_SECTION* section) { ::LeaveCriticalSection(Real(section)); }

}  // namespace pl
