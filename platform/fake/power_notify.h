// Test set-up of the fake power notifications: queues work unless a test turns them off, and
// a test delivers a power change to every queue that asked for notifications.
//
// Effect log lines (handles in decimal):
//   CreateMsgQueue size=<n> max=<bytes> read=<0|1> -> <h|0>
//   RequestPowerNotifications <queue> 0x<flags> -> <h|0>
//   StopPowerNotifications <h>
//   CloseMsgQueue <h>
//   ReadMsgQueue <h> -> <bytes|0>
#pragma once
#include "platform/types.h"

namespace fake {

// While set, CreateMsgQueue fails as on a desktop.
void FailMsgQueues(bool fail);
// While set, RequestPowerNotifications is refused.
void RefusePowerNotifications(bool refuse);
// Queues one power broadcast in each queue with notifications requested; returns how many.
int DeliverPowerChange();

}  // namespace fake
