// Bracketed values and forward replacing for menu lines and captions.
#include "launcher/menu/menu_text.h"

#include "common/strings.h"
#include "launcher/settings/display_settings.h"

std::u16string Bracketed(const char16_t* key, const std::u16string& line) {
  const std::u16string_view keys[] = {key};
  ValueAfterWord found;
  FindBracketedAll(keys, 1, line.c_str(), u'(', u')', &found);
  std::u16string value;
  AssignBracketed(value, found);
  return value;
}

void ReplaceEvery(std::u16string& text, const SearchWord& find,
                  const std::u16string& replacement) {
  const std::size_t length = find.word().size();
  if (length == 0) return;
  for (std::size_t from = 0;;) {
    const std::size_t at = find.In(std::u16string_view(text).substr(from));
    if (at == std::u16string_view::npos) return;
    if (text.size() - length + replacement.size() > kMenuText - 1) return;
    text.replace(from + at, length, replacement);
    from += at + replacement.size();
  }
}

std::u16string ShownFileName(std::u16string_view name) {
  const std::size_t dot = name.rfind(u'.');
  if (!displaySettings.hideExtensions || dot == std::u16string_view::npos)
    return std::u16string(name);
  return std::u16string(name.substr(0, dot));
}
