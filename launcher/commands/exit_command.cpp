// "#EXIT" ends the launcher the way its own quit message does.
#include "launcher/commands/exit_command.h"

#include "launcher/launcher_messages.h"
#include "launcher/launcher_state.h"
#include "platform/window.h"

int ExitProgram(MenuItem&) {
  if (mainWindow) pl::SendMessageW(mainWindow, MSG_QUIT, 0, 0);
  return 0;
}
