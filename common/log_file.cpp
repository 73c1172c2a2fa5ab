// Appending text to a log or shortcut file through the files seam.
#include "common/log_file.h"

#include <cstdarg>

#include "common/format.h"
#include "common/text_file.h"
#include "platform/files.h"
#include "platform/sync.h"

bool AppendTextToFile(const char16_t* path, const std::u16string& text) {
  pl::HANDLE file = pl::CreateFileW(path, pl::GENERIC_READ | pl::GENERIC_WRITE, pl::FILE_SHARE_READ,
                                    nullptr, pl::OPEN_ALWAYS, pl::FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == pl::INVALID_HANDLE_VALUE) return false;
  std::u16string lines;
  lines.reserve(text.size());
  for (char16_t c : text) {
    if (c == u'\n') lines += u'\r';
    lines += c;
  }
  const std::string bytes = EncodeUtf8(lines);
  pl::DWORD written = 0;
  bool ok = pl::SetFilePointer(file, 0, nullptr, pl::FILE_END) != pl::INVALID_SET_FILE_POINTER;
  if (ok && !bytes.empty())
    ok = pl::WriteFile(file, bytes.data(), pl::DWORD(bytes.size()), &written, nullptr) &&
         written == bytes.size();
  pl::CloseHandle(file);
  return ok;
}

int AppendLog(const char16_t* path, const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  const std::u16string text = FormatStringV(format, args);
  va_end(args);
  return AppendTextToFile(path, text) ? int(text.size()) : 0;
}
