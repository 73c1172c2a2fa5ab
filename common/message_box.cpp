// Message boxes: the text formatted into one bounded buffer, then shown.
#include "common/message_box.h"

#include <cstdarg>

#include "common/format.h"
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
