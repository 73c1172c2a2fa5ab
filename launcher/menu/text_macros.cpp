// Information items: the caption template of an "#info" line with its macros replaced by the
// device's values at the moment the menu is loaded.
#include "launcher/menu/text_macros.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/files.h"
#include "common/findings.h"
#include "common/format.h"
#include "common/strings.h"
#include "launcher/menu/menu_item.h"
#include "launcher/menu/menu_text.h"
#include "launcher/settings/display_settings.h"
#include "platform/device_status.h"

namespace {

constexpr int kDateTimeChars = 48;

struct SquareBracketed {
  std::size_t marker = std::u16string::npos;  // where key + "[" begins
  std::u16string value;
};

// The first key + "[" at or after from (without regard to case) and the text up to the next "]".
SquareBracketed FindSquareBracketed(const std::u16string& key, const std::u16string& text,
                                    std::size_t from) {
  SquareBracketed found;
  const std::u16string marker = key + u"[";
  const ValueAfterWord v = FindValueAfterWord(text.c_str() + from, marker.c_str(), u'[', u']');
  if (!v.value) return found;
  found.marker = std::size_t(v.word - text.c_str());
  found.value.assign(v.value, v.length);
  return found;
}

std::uint32_t SizeOf(const std::u16string& path) {
  switch (GetPathKind(path.c_str())) {
    case PATH_FILE:
      return GetFileSize(path.c_str());
    case PATH_FOLDER:
    case PATH_STORAGE_CARD:
      return GetFolderSize(path.c_str());
    default:
      return 0;
  }
}

struct VolumeBytes {
  std::uint32_t total = 0;
  std::uint32_t free = 0;
};

// Sizes of the volume holding path, low 32 bits; the free count is the volume's total free
// bytes when that is known and below the total, else the bytes free to this program.
VolumeBytes VolumeOf(const char16_t* path) {
  std::uint64_t available = 0, total = 0, totalFree = 0;
  VolumeBytes bytes;
  if (!pl::GetDiskFreeSpaceExW(path, &available, &total, &totalFree)) return bytes;
  bytes.total = std::uint32_t(total);
  bytes.free = std::uint32_t(totalFree != 0 && totalFree < total ? totalFree : available);
  return bytes;
}

// Replaces each key[path] macro written with its "#" by the number value(path) gives. An
// occurrence without the "#", or whose number does not fit, stays as it is and the search goes
// on after it, so every occurrence is visited once.
template <class Value>
void ExpandBracketed(std::u16string& text, const std::u16string& key, unsigned unit, Value value) {
  std::size_t from = 0;
  for (;;) {
    SquareBracketed found = FindSquareBracketed(key, text, from);
    if (found.value.empty()) return;
    const std::size_t length = 1 + key.size() + 1 + found.value.size() + 1;  // #key[path]
    const std::size_t start = found.marker - 1;
    if (found.marker > 0 && text[start] == u'#') {
      const std::u16string number = FormatSize(value(found.value), unit);
      if (text.size() - length + number.size() <= kMenuText - 1) {
        text.replace(start, length, number);
        from = start + number.size();
        continue;
      }
    }
    from = found.marker + 1;
  }
}

// The unit as a power of two: K 2^10, M 2^20, anything else bytes.
unsigned UnitOf(const std::u16string& sizeIn) {
  const char16_t first = sizeIn.empty() ? u'\0' : sizeIn[0];
  if (first == u'K' || first == u'k') return 10;
  if (first == u'M' || first == u'm') return 20;
  return 0;
}

// The date or the time by the settings' picture; empty when it does not fit in 48 characters.
std::u16string DateTimeText(bool date, const pl::SYSTEMTIME& now) {
  char16_t out[kDateTimeChars];
  const int written =
      date ? pl::GetDateFormatW(pl::LOCALE_USER_DEFAULT, 0, &now, displaySettings.dateFormat, out,
                                kDateTimeChars)
           : pl::GetTimeFormatW(pl::LOCALE_USER_DEFAULT, 0, &now, displaySettings.timeFormat, out,
                                kDateTimeChars);
  if (written <= 0) return u"";
  out[kDateTimeChars - 1] = 0;
  return out;
}

}  // namespace

std::u16string GetSquareBracketed(const std::u16string& key, const std::u16string& text) {
  return FindSquareBracketed(key, text, 0).value;
}

// bytes / 2^unit is exact in a double, and printf rounds that exact value to two decimals half
// to even; this does the same in integers, without printf's cost on every info line.
std::u16string FormatSize(std::uint32_t bytes, unsigned unit) {
  const std::uint64_t scaled = std::uint64_t(bytes) * 100;
  std::uint64_t hundredths = scaled >> unit;
  if (unit > 0) {
    const std::uint64_t rest = scaled & ((std::uint64_t(1) << unit) - 1);
    const std::uint64_t half = std::uint64_t(1) << (unit - 1);
    if (rest > half || (rest == half && (hundredths & 1))) ++hundredths;
  }
  char16_t digits[16];
  char16_t* at = digits + 16;
  const unsigned cents = unsigned(hundredths % 100);
  if (cents) {
    if (cents % 10) *--at = char16_t(u'0' + cents % 10);
    *--at = char16_t(u'0' + cents / 10);
    *--at = u'.';
  }
  std::uint64_t whole = hundredths / 100;
  do *--at = char16_t(u'0' + whole % 10);
  while (whole /= 10);
  return std::u16string(at, digits + 16);
}

void TrimZeros(std::u16string& text) {
  const std::size_t dot = text.rfind(u'.');
  if (dot == std::u16string::npos) return;
  std::size_t end = text.size();
  while (end > dot + 1 && text[end - 1] == u'0') --end;
  if (end == dot + 1) end = dot;
  text.resize(end);
}

namespace {

// The two letters after each name's "#", lowered (the names are ASCII), as one number each.
template <std::size_t N>
constexpr std::array<std::uint32_t, N> LetterPairs(const std::u16string_view (&names)[N]) {
  auto lower = [](char16_t c) { return std::uint32_t(c >= u'A' && c <= u'Z' ? c + 0x20 : c); };
  std::array<std::uint32_t, N> pairs{};
  for (std::size_t i = 0; i < N; ++i) pairs[i] = lower(names[i][1]) << 16 | lower(names[i][2]);
  return pairs;
}

// The name whose "#" and two letters stand at `at` of the text, without regard to case, as its
// index; N for none.
template <std::size_t N>
std::size_t MacroAt(const std::u16string& text, std::size_t at,
                    const std::array<std::uint32_t, N>& pairs) {
  if (at + 2 >= text.size()) return N;
  const std::uint32_t pair =
      std::uint32_t(LowerChar(text[at + 1])) << 16 | LowerChar(text[at + 2]);
  return std::size_t(std::find(pairs.begin(), pairs.end(), pair) - pairs.begin());
}

// How often each name stands in the text: one pass over its "#"s instead of a search for each.
template <std::size_t N>
std::array<unsigned, N> CountMacros(const std::u16string& text,
                                    const std::array<std::uint32_t, N>& pairs) {
  std::array<unsigned, N + 1> counts{};
  for (std::size_t at = text.find(u'#'); at != std::u16string::npos; at = text.find(u'#', at + 1))
    ++counts[MacroAt(text, at, pairs)];
  std::array<unsigned, N> named{};
  std::copy(counts.begin(), counts.begin() + N, named.begin());
  return named;
}

// Each "#" and two letters that names no macro: it is shown as written.
template <std::size_t N>
void ReportUnknownMacros(const std::u16string& text, const std::array<std::uint32_t, N>& pairs) {
  auto letter = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
  for (std::size_t at = text.find(u'#'); at != std::u16string::npos; at = text.find(u'#', at + 1)) {
    if (at + 2 >= text.size() || !letter(text[at + 1]) || !letter(text[at + 2])) continue;
    if (MacroAt(text, at, pairs) == N)
      Report(text.substr(at, 3) + u": unknown macro: it is shown as written");
  }
}

// Replaces in one pass the first fits[m] occurrences of each name m by values[m].
template <std::size_t N>
void ReplaceMacros(std::u16string& text, const std::array<std::uint32_t, N>& pairs,
                   std::array<unsigned, N> fits, const std::u16string* values) {
  char16_t out[kMenuText];
  std::size_t written = 0, copied = 0;
  const auto put = [&](const char16_t* from, std::size_t n) {
    std::copy(from, from + n, out + written);
    written += n;
  };
  for (std::size_t at = text.find(u'#'); at != std::u16string::npos; at = text.find(u'#', at + 1)) {
    const std::size_t m = MacroAt(text, at, pairs);
    if (m == N || !fits[m]) continue;
    --fits[m];
    put(text.data() + copied, at - copied);
    put(values[m].data(), values[m].size());
    copied = at + 3;
    at += 2;
  }
  put(text.data() + copied, text.size() - copied);
  text.assign(out, written);
}

}  // namespace

MenuItem* MakeInfoItem(std::u16string_view line) {
  static constexpr BracketKeys kKeys(u"TEXT", u"SIZEIN", u"ICON");
  std::unique_ptr<MenuItem> item = NewStockItem(KIND_INFO, kIconInfo);
  if (!item) return nullptr;
  std::u16string& text = item->label;  // the caption, its macros replaced in place
  std::u16string sizeIn;
  BracketedAll(kKeys, line, text, sizeIn, item->iconSpec);
  const unsigned unit = UnitOf(sizeIn);

  if (text.find(u'[') != std::u16string::npos) {
    ExpandBracketed(text, u"SIZEOF", unit, SizeOf);
    ExpandBracketed(text, u"SA", unit,
                    [](const std::u16string& p) { return VolumeOf(p.c_str()).total; });
    ExpandBracketed(text, u"SF", unit,
                    [](const std::u16string& p) { return VolumeOf(p.c_str()).free; });
  }

  enum Macro { kMF, kMA, kSA, kSF, kBA, kDA, kTI, kMacroCount };
  static constexpr std::u16string_view kNames[kMacroCount] = {u"#MF", u"#MA", u"#SA", u"#SF",
                                                              u"#BA", u"#DA", u"#TI"};
  static constexpr SearchWord kTime(kNames[kTI]);
  static constexpr std::array<std::uint32_t, kMacroCount> kPairs = LetterPairs(kNames);
  const std::array<unsigned, kMacroCount> counts = CountMacros(text, kPairs);
  if (FindingsWanted()) ReportUnknownMacros(text, kPairs);
  auto names = [&counts](Macro m) { return counts[m] != 0; };
  std::u16string values[kMacroCount];
  if (names(kDA) || names(kTI)) {
    pl::SYSTEMTIME now;
    pl::GetLocalTime(&now);
    values[kDA] = DateTimeText(true, now);
    values[kTI] = DateTimeText(false, now);
  }
  if (names(kBA)) {
    pl::SYSTEM_POWER_STATUS_EX power;
    if (pl::GetSystemPowerStatusEx(&power, 1)) {
      values[kBA] = FormatString(u"%d", int(power.BatteryLifePercent));
    }
  }
  if (names(kMF) || names(kMA)) {
    pl::MEMORYSTATUS memory{};
    memory.dwLength = sizeof memory;
    pl::GlobalMemoryStatus(&memory);
    values[kMF] = FormatSize(memory.dwAvailPhys, unit);
    values[kMA] = FormatSize(memory.dwTotalPhys, unit);
  }
  if (names(kSF) || names(kSA)) {
    const VolumeBytes store = VolumeOf(u"\\Windows\\");
    values[kSA] = FormatSize(store.total, unit);
    values[kSF] = FormatSize(store.free, unit);
  }
  // The macros are replaced as ReplaceEvery would replace one after the other, in their order:
  // each occurrence while the caption stays within kMenuText - 1 characters, and none of a
  // macro after one that did not fit. Numbers hold no "#" and no letter, so no replacement makes
  // or breaks an occurrence of another macro, and all but the time go in one pass. Only a date
  // can hold, or with the "#" before it make, a time macro: the time goes after, as before.
  std::array<unsigned, kMacroCount> fits{};
  std::size_t length = text.size();
  for (int m = 0; m < kTI; ++m)
    for (; fits[m] < counts[m] && length - 3 + values[m].size() <= kMenuText - 1; ++fits[m])
      length += values[m].size() - 3;
  if (fits != std::array<unsigned, kMacroCount>{}) ReplaceMacros(text, kPairs, fits, values);
  if (names(kTI)) ReplaceEvery(text, kTime, values[kTI]);

  return AddItem(std::move(item));
}
