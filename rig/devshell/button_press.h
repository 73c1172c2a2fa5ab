// Hardware buttons: a device's shell runs the command of the shortcut file bound to a button
// when the button is pressed. devshell does the same on request (kRequestButton).
#pragma once

namespace devshell {

// Runs the command of the shortcut file at path ("windows\AppButtons\x.lnk": a relative path
// means the drive root). The file holds "<number>#<command>"; a command whose program is an
// alias (":NAME") runs the program registered for the alias, the rest of the command following
// the alias's own arguments. The program starts in the drive root. False when the file is
// missing or malformed, the alias is unknown or the program does not start.
bool PressButton(const wchar_t* shortcutPath);

}  // namespace devshell
