// Seam: the shell's special folders that menu lines name ("#STARTMENU", "#PROGRAMS").
#pragma once
#include "platform/types.h"

namespace pl {

constexpr int CSIDL_PROGRAMS = 2;
constexpr int CSIDL_STARTMENU = 11;

// Copies the folder's path (no trailing "\") into path, which holds 260 characters. FALSE and
// "" when the shell does not know the folder. create is always FALSE here.
BOOL SHGetSpecialFolderPath(HWND owner, char16_t* path, int csidl, BOOL create);

}  // namespace pl
