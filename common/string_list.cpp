// StringList: owned heap copies of strings, and the loader of one-entry-per-line list files.
#include "common/string_list.h"

#include "common/strings.h"
#include "common/text_file.h"
#include "platform/memory.h"

bool StringList::AddCopy(const char16_t* s) {
  if (!s) return false;
  const std::size_t length = StrLen(s);
  auto* copy = static_cast<char16_t*>(pl::LocalAlloc(pl::LMEM_FIXED, (length + 1) * sizeof(char16_t)));
  if (!copy) return false;
  std::memcpy(copy, s, (length + 1) * sizeof(char16_t));
  if (!AddPointer(copy)) {
    pl::LocalFree(copy);
    return false;
  }
  if (length > longest) longest = std::uint32_t(length);
  return true;
}

bool StringList::RemoveAt(std::uint32_t index) {
  if (index >= count || items[index] == 0) return false;
  pl::LocalFree(PointerAt<char16_t>(index));
  return CLPA::RemoveAt(index);
}

void StringList::Clear() {
  for (std::uint32_t i = 0; i < count; ++i)
    if (items[i]) pl::LocalFree(PointerAt<char16_t>(i));
  Free();
  longest = 0;
}

void StringList::LoadFromFile(const char16_t* path) {
  TextFile file;
  if (!file.Open(path, TextOpen::kReadUpdate)) return;
  Clear();
  char16_t line[256];
  while (file.ReadLine(line, kReadPiece)) {
    while (ReplaceFirst(line, 256, u"\n", u"")) {
    }
    while (ReplaceFirst(line, 256, u"\r", u"")) {
    }
    if (line[0] == 0 || line[0] == u';') continue;
    AddCopy(ToLower(line));
  }
}
