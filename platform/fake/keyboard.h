// Test set-up of the fake keyboard.
//
// Effect log line: keybd_event 0x<key hex> <scan> 0x<flags hex> <extra>
#pragma once
#include <functional>

#include "platform/types.h"

namespace fake {

// Called after each key event is logged (a test can play a program that reacts to keys).
void OnKeyEvent(std::function<void(pl::BYTE key, pl::DWORD flags)> hook);

}  // namespace fake
