// Bracketed values and forward replacing for menu lines and captions.
#include "launcher/menu/menu_text.h"

#include "common/strings.h"
#include "launcher/settings/display_settings.h"

std::u16string Bracketed(const char16_t* key, const std::u16string& line) {
  const std::u16string_view keys[] = {key};
  return std::move(BracketedAll(keys, line.c_str())[0]);
}

void ReplaceEvery(std::u16string& text, const char16_t* find, const std::u16string& replacement) {
  const std::size_t findLength = StrLen(find);
  if (findLength == 0) return;
  std::size_t from = 0;
  while (const char16_t* at = FindNoCase(text.c_str() + from, find)) {
    if (text.size() - findLength + replacement.size() > kMenuText - 1) return;
    const std::size_t pos = std::size_t(at - text.c_str());
    text.replace(pos, findLength, replacement);
    from = pos + replacement.size();
  }
}

std::u16string ShownFileName(std::u16string_view name) {
  const std::size_t dot = name.rfind(u'.');
  if (!displaySettings.hideExtensions || dot == std::u16string_view::npos)
    return std::u16string(name);
  return std::u16string(name.substr(0, dot));
}
