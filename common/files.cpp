// Program folder, path kinds and file / folder sizes through the files seam.
#include "common/files.h"

#include <algorithm>

#include "common/format.h"
#include "common/strings.h"
#include "platform/files.h"
#include "platform/system.h"

namespace {
// While empty, GetModuleDir asks the system for the program's own path.
std::u16string programFolder;
}  // namespace

void SetProgramFolder(const char16_t* folder) { programFolder = folder ? folder : u""; }

std::size_t GetModuleDir(char16_t* buffer, std::size_t capacity) {
  if (capacity == 0) return 0;
  if (!programFolder.empty()) {
    // A folder too long for the buffer is cut, leaving one place for the terminator.
    const std::size_t n = std::min(programFolder.size(), capacity - 1);
    programFolder.copy(buffer, n);
    buffer[n] = 0;
    return n;
  }
  pl::DWORD n = pl::GetModuleFileNameW(nullptr, buffer, pl::DWORD(capacity));
  // A name that does not fit is reported with a length of at least capacity; this brings it back
  // so that the terminator stays inside the buffer.
  if (n >= capacity) n = pl::DWORD(capacity - 1);
  buffer[n] = 0;
  while (n > 0 && buffer[n - 1] != u'\\') buffer[--n] = 0;
  // For "\Windows\pelksw.exe" the loop above stops at "\Windows\", and this leaves "\Windows" with
  // length 8.
  if (n > 0) buffer[--n] = 0;  // the "\" itself
  return n;
}

std::u16string ProgramFolderFile(const char16_t* name) {
  char16_t folder[260];
  GetModuleDir(folder, 260);
  return std::u16string(folder) + (name[0] == u'\\' ? u"" : u"\\") + name;
}

int GetPathKind(const char16_t* path) {
  const pl::DWORD attributes = pl::GetFileAttributesW(path);
  // Any failure to read the attributes counts as missing, whatever its cause.
  if (attributes == pl::INVALID_FILE_ATTRIBUTES) return PATH_MISSING;
  if (!(attributes & pl::FILE_ATTRIBUTE_DIRECTORY)) return PATH_FILE;
  return (attributes & pl::FILE_ATTRIBUTE_TEMPORARY) ? PATH_STORAGE_CARD : PATH_FOLDER;
}

std::uint32_t GetFileSize(const char16_t* path) {
  pl::WIN32_FIND_DATAW data;
  pl::HANDLE find = pl::FindFirstFileW(path, &data);
  if (find == pl::INVALID_HANDLE_VALUE) return 0;
  // One entry is enough, so the search is closed before its data is used.
  pl::FindClose(find);
  return (data.dwFileAttributes & pl::FILE_ATTRIBUTE_DIRECTORY) ? 0 : data.nFileSizeLow;
}

namespace {

bool IsDotEntry(const char16_t* name) {
  return CompareNoCase(name, u".") == 0 || CompareNoCase(name, u"..") == 0;
}

}  // namespace

std::uint32_t GetFolderSize(const char16_t* folder) {
  std::u16string pattern = FormatString(u"%s\\*.*", folder);
  pl::WIN32_FIND_DATAW data;
  pl::HANDLE find = pl::FindFirstFileW(pattern.c_str(), &data);
  if (find == pl::INVALID_HANDLE_VALUE) return 0;
  std::uint32_t total = 0;
  do {
    // Following "." or ".." would list this folder or its parent again without end.
    if (IsDotEntry(data.cFileName)) continue;
    if (data.dwFileAttributes & pl::FILE_ATTRIBUTE_DIRECTORY)
      total += GetFolderSize(FormatString(u"%s\\%s", folder, data.cFileName).c_str());
    else
      total += data.nFileSizeLow;
  } while (pl::FindNextFileW(find, &data));
  // The search stays open while sub-folders are summed, so each level of depth holds one handle.
  pl::FindClose(find);
  return total;
}
