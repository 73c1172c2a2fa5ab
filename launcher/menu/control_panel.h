// The control panel applets: every applet of every ".cpl" library in the Windows folder, with
// its name and a small picture, loaded once per run.
#pragma once
#include "launcher/launcher_state.h"
#include "platform/types.h"

// Start-up: the owner window handed to the applets, the picture sizes and their background.
void PrepareControlPanelApplets(pl::HWND owner, int smallSide, int largeSide,
                                pl::COLORREF background);

// Loads the applets on the first call; returns the number of entries.
int LoadControlPanelApplets();

// Destroys the entries' pictures and empties the list (at program end).
void ClearControlPanelApplets();
