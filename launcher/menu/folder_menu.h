// Folders shown as menus: sub-folders open further folder menus, files start programs.
#pragma once
#include <string>

// Empties menuItems and makes the whole menu of one folder: "..", the sub-folders, then the
// files (without "icon.lnk"), sorted. Returns the number of items, 0 when the folder cannot be
// listed (then only ".." is left).
int BuildFolderMenu(const std::u16string& folder);

// Appends the folder's sub-folders and files (for "#INSERTFLD ") without emptying menuItems.
// Returns the number of items in menuItems.
int InsertFolder(const std::u16string& folder);

// The parent of a folder: cut at its last "\", and "\" when nothing remains.
std::u16string ParentFolder(const std::u16string& folder);
