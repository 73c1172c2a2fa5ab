// Keyboard injection: key events as if typed on the device's keyboard.
#pragma once
#include <cstdint>

#include "platform/types.h"

namespace pl {

constexpr BYTE VK_CONTROL = 0x11;
constexpr DWORD KEYEVENTF_KEYUP = 0x0002;

void keybd_event(BYTE virtualKey, BYTE scanCode, DWORD flags, std::uintptr_t extraInfo);

}  // namespace pl
