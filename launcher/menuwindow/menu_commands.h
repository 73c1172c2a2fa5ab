// Handlers of the command table that act on the launcher's own main window.
#pragma once
#include "launcher/menu/menu_item.h"

// "#EXIT": sends the quit message to the main window.
int ExitProgram(MenuItem& item);
