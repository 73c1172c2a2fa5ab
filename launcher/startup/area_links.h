// Start-up hands the lower areas the work of the higher ones they need (the menu file's
// inserting and command lines, the tasks menu's command rows, the program items' handler), so
// that no area names one above it.
#pragma once

// Fills the lower areas' hooks. The entry calls it first; ResetLauncherState calls it too.
void LinkAreas();
