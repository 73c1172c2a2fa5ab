// Test set-up of the fake keyboard.
//
// Effect log lines:
//   keybd_event 0x<key hex> <scan> 0x<flags hex> <extra>
//   PostKeybdMessage <window> 0x<vk> 0x<state> <count> shift=0x<s>,... char=0x<c>,...
//                                           (window -1: the one with the focus)
#pragma once
#include <functional>

#include "platform/types.h"

namespace fake {

// Called after each key event is logged (a test can play a program that reacts to keys).
void OnKeyEvent(std::function<void(pl::BYTE key, pl::DWORD flags)> hook);

}  // namespace fake
