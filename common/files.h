// Path and file routines of both programs: the program folder, what a path names, file and
// folder sizes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/banned.h"

// What GetPathKind reports.
enum PathKind : int {
  PATH_MISSING = 0,
  PATH_FILE = 1,
  PATH_FOLDER = 2,
  PATH_STORAGE_CARD = 3,  // a folder with FILE_ATTRIBUTE_TEMPORARY: a mounted storage card
};

// The running program's file name cut before its last "\" (no trailing "\"): "\Windows" for
// "\Windows\pelksw.exe"; "" for a name without "\". Returns the length.
std::size_t GetModuleDir(char16_t* buffer, std::size_t capacity);

// A folder that GetModuleDir gives instead of the program's own ("" or null: the program's):
// the configuration checker checks a configuration that lies elsewhere.
void SetProgramFolder(const char16_t* folder);

// The program folder joined with a name; a leading "\" of the name serves as the separator.
std::u16string ProgramFolderFile(const char16_t* name);

int GetPathKind(const char16_t* path);

// Low 32 bits of the size of the first entry FindFirstFileW gives for path; 0 if none or a folder.
std::uint32_t GetFileSize(const char16_t* path);

// 32-bit wrapping sum of the low 32-bit sizes of all files in folder and, recursively, its
// sub-folders; 0 if the folder cannot be listed.
std::uint32_t GetFolderSize(const char16_t* folder);
