// Critical sections: a lock that the threads of one process hold around state they share.
#pragma once
#include "platform/types.h"

namespace pl {

// Room for the platform's record (40 bytes on a 64-bit desktop, 20 on the device).
struct CRITICAL_SECTION {
  alignas(8) unsigned char storage[48];
};

void InitializeCriticalSection(CRITICAL_SECTION* section);
void DeleteCriticalSection(CRITICAL_SECTION* section);
void EnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);

}  // namespace pl
