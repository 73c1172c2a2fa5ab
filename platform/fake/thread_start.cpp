// Fake resuming: fake threads run only when a test asks (platform/fake/sync.h), so resuming
// only logs. Effect log line: ResumeThread <h>
#include "platform/thread_start.h"

#include "platform/fake/world.h"

namespace pl {

DWORD ResumeThread(HANDLE thread) {
  fake::Log("ResumeThread " + std::to_string(reinterpret_cast<std::intptr_t>(thread)));
  return 1;
}

}  // namespace pl
