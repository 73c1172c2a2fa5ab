// The command table's handler that ends the launcher through its main window.
#pragma once
#include "launcher/menu/menu_item.h"

// "#EXIT": sends the quit message to the main window.
int ExitProgram(MenuItem& item);
