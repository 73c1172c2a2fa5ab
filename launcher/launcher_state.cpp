// The launcher's shared state (startup/launcher_reset.cpp resets it).
#include "launcher/launcher_state.h"

LauncherState launcherState;
