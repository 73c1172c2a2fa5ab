// Texts of the string table by id: the language module first, then the program's own table
// (strings.rc beside this file).
#pragma once
#include <string>

#include "platform/types.h"

// Ids the code names; the command labels are ids of the command table's rows.
constexpr pl::UINT kStrProgramName = 1;    // "Pelk Menu"
constexpr pl::UINT kStrSoftReset = 2;      // "Soft Reset"
constexpr pl::UINT kStrHardResetAsk = 14;  // "All data will be lost!!!\nStop this operation?"
constexpr pl::UINT kStrNoName = 16;        // "No Name"
constexpr pl::UINT kStrAreYouSure = 36;    // "Are you sure?"
constexpr pl::UINT kStrReturn = 38;        // "Return"
constexpr pl::UINT kStrNextPage = 39;      // "Next page"
constexpr pl::UINT kStrPreviousPage = 40;  // "Previous page"

// Text of string id, at most 259 characters; empty when neither module has it.
std::u16string LoadText(pl::UINT id);
