// Test inspection of the fake keyboard: injected input is only logged.
//
// Effect log lines:
//   keybd_event 0x<vk> <scan> 0x<flags> <extra>
//   PostKeybdMessage <window> 0x<vk> 0x<state> <count> shift=0x<s>,... char=0x<c>,...
//                                           (window -1: the one with the focus)
#pragma once
