// The activation around a menu: the popup takes it from the program in front while it is
// tracked, and that program gets it back before a chosen command acts for it, so that keys
// and commands reach it and the launcher never keeps the foreground.
#pragma once
#include "platform/types.h"

// What decides who gets the activation back, read when the menu has closed.
struct ActivationFacts {
  pl::HWND before = nullptr;   // in front when the menu opened
  bool beforeIsApp = false;    // it is still an application window (IsAppWindow): shown, and
                               // neither the launcher's own nor the shell's top bar
  pl::HWND topApp = nullptr;   // the program now on top (FindTopAppWindow)
  pl::HWND desktop = nullptr;  // the desktop window
};

// The window in front before the menu while it is still an application window; else the
// program on top; else the desktop window.
pl::HWND ActivationAfterMenu(const ActivationFacts& facts);

// Brings the window to the foreground and returns once its thread has taken the activation (or
// did not answer in time): until then a desktop reports no window in front and sends it no keys.
void HandActivationTo(pl::HWND window);

// Hands the activation to ActivationAfterMenu's choice for the window that was in front before
// the menu.
void GiveActivationBack(pl::HWND before);
