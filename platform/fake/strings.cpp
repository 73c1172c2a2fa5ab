// Fake string tables. LoadStringW logs nothing: reading a string is not an effect.
#include "platform/fake/strings.h"

#include <fstream>
#include <map>
#include <utility>

#include "platform/fake/world.h"
#include "platform/strings.h"

namespace {

// Keeps texts by module handle and string id. SetString fills the table directly, LoadStringScript
// fills it from a resource script by cutting the id and quoted text out of a line, resolving
// escapes with Unescape and calling SetString, and LoadStringW reads it. A later entry for the
// same module and id replaces the earlier one.
struct StringsState {
  std::map<std::pair<pl::HMODULE, pl::UINT>, std::u16string> table;
};

std::u16string Unescape(const std::string& quoted) {
  std::u16string out;
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    char c = quoted[i];
    if (c == '\\' && i + 1 < quoted.size()) {
      char e = quoted[++i];
      if (e == 'n') {
        out += u'\n';
      } else if (e == 'x' && i + 4 < quoted.size()) {
        // Four characters after the x are read as hex, so \x0041 gives A; with fewer left, the x
        // is kept as a plain letter.
        out += static_cast<char16_t>(std::stoul(quoted.substr(i + 1, 4), nullptr, 16));
        i += 4;
      } else {
        out += static_cast<char16_t>(e);
      }
    } else if (c == '"' && i + 1 < quoted.size() && quoted[i + 1] == '"') {
      out += u'"';
      ++i;
    } else {
      out += fake::Utf16(std::string(1, c));
    }
  }
  return out;
}

}  // namespace

namespace fake {

void SetString(pl::HMODULE module, pl::UINT id, const std::u16string& text) {
  State<StringsState>().table[{module, id}] = text;
}

int LoadStringScript(pl::HMODULE module, const std::string& hostPath) {
  std::ifstream in(hostPath);
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    std::size_t comma = line.find(',');
    std::size_t open = line.find('"');
    std::size_t close = line.rfind('"');
    // A lone quote makes close equal open, so that line is skipped too.
    if (comma == std::string::npos || open == std::string::npos || close <= open) continue;
    std::size_t digits = line.find_first_of("0123456789");
    // Digits after the first comma belong to the text and do not count as an id.
    if (digits == std::string::npos || digits > comma) continue;
    pl::UINT id = static_cast<pl::UINT>(std::stoul(line.substr(digits, comma - digits)));
    SetString(module, id, Unescape(line.substr(open + 1, close - open - 1)));
    ++count;
  }
  return count;
}

}  // namespace fake

namespace pl {

int LoadStringW(HMODULE module, UINT id, char16_t* buffer, int bufferMax) {
  auto& table = fake::State<StringsState>().table;
  auto found = table.find({module, id});
  if (found == table.end() || bufferMax <= 0) {
    if (bufferMax > 0) buffer[0] = 0;
    return 0;
  }
  int length = static_cast<int>(found->second.size());
  // One place is kept for the terminator: a buffer of 4 takes 3 characters.
  if (length > bufferMax - 1) length = bufferMax - 1;
  found->second.copy(buffer, static_cast<std::size_t>(length));
  buffer[length] = 0;
  return length;
}

}  // namespace pl
