// A CE SDK's <shlobj.h>: the desktop's, but SHGetSpecialFolderPath is the plain name the device
// exports (see windows.h here).
#pragma once
#include_next <shlobj.h>
#undef SHGetSpecialFolderPath

extern "C" BOOL WINAPI SHGetSpecialFolderPath(HWND hwndOwner, LPWSTR lpszPath, int nFolder,
                                              BOOL fCreate);
