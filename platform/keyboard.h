// Keyboard injection: key events as if typed on the device's keyboard (keybd_event), and typed
// characters (PostKeybdMessage).
#pragma once
#include <cstdint>

#include "platform/types.h"

namespace pl {

constexpr BYTE VK_SHIFT = 0x10;
constexpr BYTE VK_CONTROL = 0x11;
constexpr BYTE VK_LWIN = 0x5B;
constexpr BYTE VK_OFF = 0xDF;  // the device's power button
constexpr DWORD KEYEVENTF_KEYUP = 0x0002;

void keybd_event(BYTE virtualKey, BYTE scanCode, DWORD flags, std::uintptr_t extraInfo);

// A shift state that carries no character (the key-down and key-up halves of a typed one).
constexpr UINT KeyShiftNoCharacterFlag = 0x10000;

// The window with the focus, as PostKeybdMessage's target.
inline HWND const FOCUS_WINDOW = reinterpret_cast<HWND>(std::intptr_t(-1));

// Delivers `characters` characters with their shift states to the window (FOCUS_WINDOW: the
// one with the focus) as if typed; on a desktop, as Unicode input.
BOOL PostKeybdMessage(HWND window, UINT vKey, UINT keyState, UINT characters,
                      const UINT* shiftStates, const UINT* characterBuffer);

}  // namespace pl
