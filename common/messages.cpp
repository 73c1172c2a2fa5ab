// Message boxes, the append-mode log, the system version and starting programs.
#include "common/messages.h"

#include <cstdarg>

#include "common/format.h"
#include "common/log_file.h"
#include "platform/sync.h"
#include "platform/system.h"

namespace {

constexpr std::size_t kMessageCapacity = 1024;  // at most 1023 characters shown

int Show(pl::HWND owner, const char16_t* caption, pl::UINT style, const char16_t* format,
         va_list args) {
  char16_t text[kMessageCapacity];
  FormatTextV(text, kMessageCapacity, format, args);
  return pl::MessageBoxW(owner, text, caption ? caption : u"", style ? style : pl::MB_SETFOREGROUND);
}

}  // namespace

void ReportError(const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  Show(nullptr, u"", pl::MB_SETFOREGROUND, format, args);
  va_end(args);
}

int ShowMessage(pl::HWND owner, const char16_t* caption, pl::UINT style, const char16_t* format,
                ...) {
  va_list args;
  va_start(args, format);
  int answer = Show(owner, caption, style, format, args);
  va_end(args);
  return answer;
}

int AppendLog(const char16_t* path, const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  const std::u16string text = FormatStringV(format, args);
  va_end(args);
  return AppendTextToFile(path, text) ? int(text.size()) : 0;
}

int GetOsMajorVersion() {
  pl::OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  return pl::GetVersionExW(&info) ? int(info.dwMajorVersion) : 0;
}

pl::DWORD RunProgram(const char16_t* application, const char16_t* commandLine) {
  // CreateProcessW may write into its command line, so it gets a copy.
  std::u16string line = commandLine ? commandLine : u"";
  pl::PROCESS_INFORMATION info{};
  if (!pl::CreateProcessW(application, commandLine ? &line[0] : nullptr, nullptr, nullptr, 0, 0,
                          nullptr, nullptr, nullptr, &info))
    return pl::GetLastError();
  pl::CloseHandle(info.hProcess);
  pl::CloseHandle(info.hThread);
  return 0;
}
