// Fake critical sections: entering counts, leaving uncounts; nothing ever waits.
#include "platform/fake/critical_section.h"

#include "platform/critical_section.h"
#include "platform/fake/world.h"

namespace {

struct LockState {
  int held = 0;
};

LockState& S() { return fake::State<LockState>(); }

}  // namespace

namespace fake {

int HeldLocks() { return S().held; }

}  // namespace fake

namespace pl {

void InitializeCriticalSection(CRITICAL_SECTION* section) { *section = CRITICAL_SECTION{}; }
void DeleteCriticalSection(CRITICAL_SECTION*) {}
void EnterCriticalSection(CRITICAL_SECTION*) { ++S().held; }
void LeaveCriticalSection(CRITICAL_SECTION*) { --S().held; }

}  // namespace pl
