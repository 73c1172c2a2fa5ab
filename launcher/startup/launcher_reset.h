// The launcher's state as a new process starts with it, for the programs' entry, the checker
// and every test fixture.
#pragma once

// Every area's state, the settings record and the two file names beside it back to what the
// process starts with; the areas linked (LinkAreas).
void ResetLauncherState();
