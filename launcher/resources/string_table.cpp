// String-table lookups: the language module chosen at start-up wins over the program's own.
#include "launcher/resources/string_table.h"

#include "launcher/launcher_state.h"
#include "platform/strings.h"

std::u16string LoadText(pl::UINT id) {
  char16_t buffer[260];
  int length = 0;
  if (languageModule) length = pl::LoadStringW(languageModule, id, buffer, 260);
  if (length == 0) length = pl::LoadStringW(nullptr, id, buffer, 260);
  return std::u16string(buffer, static_cast<std::size_t>(length));
}
