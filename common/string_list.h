// StringList: a CLPA whose entries point to heap copies of strings that the list owns, and the
// loader of simple list files (one entry per line, ";" comments, lower-cased).
#pragma once
#include <cstdint>

#include "common/clpa.h"

struct StringList : CLPA {
  std::uint32_t longest = 0;  // largest length of the strings added since the last Clear

  // Adds a copy of s; false if s is null or memory runs out (no message for the copy itself).
  bool AddCopy(const char16_t* s);
  // Frees that string and removes its entry; false if index >= count or the entry is empty.
  bool RemoveAt(std::uint32_t index);
  // Frees every string, then Free, then longest = 0. Use this, not Free, to discard the list.
  void Clear();
  // Replaces the list by the lines of a file opened for reading and update ("r+t"): lines read
  // in pieces of at most 254 characters, "\n" and "\r" removed, empty pieces and pieces that
  // begin with ";" skipped, the others lower-cased. A file that does not open leaves the list.
  void LoadFromFile(const char16_t* path);

  const char16_t* At(std::uint32_t index) const { return PointerAt<const char16_t>(index); }
};
