// Test set-up of the fake gesture recogniser.
//
// Effect log line:
//   SHRecognizeGesture size=<n> <window> <x>,<y> flags=<n>
#pragma once
#include "platform/types.h"

namespace fake {

// What the next SHRecognizeGesture answers (default 0, a plain tap).
void SetGestureAnswer(pl::DWORD answer);

}  // namespace fake
