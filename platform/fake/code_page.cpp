// The fake system code page: one table of the upper 128 byte values.
#include "platform/fake/code_page.h"

#include "platform/code_page.h"
#include "platform/fake/world.h"

namespace {

// Windows-1252 characters of the bytes 0x80..0x9F; the five unassigned ones map to themselves.
constexpr char16_t kCp1252Controls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::u16string Cp1252HighHalf() {
  std::u16string high(kCp1252Controls, 32);
  for (char16_t c = 0xA0; c <= 0xFF; ++c) high += c;
  return high;
}

struct CodePageState {
  std::u16string highHalf = Cp1252HighHalf();
};

}  // namespace

namespace fake {

void SetAnsiCodePage(const std::u16string& highHalf) {
  State<CodePageState>().highHalf = highHalf.substr(0, 128);
  State<CodePageState>().highHalf.resize(128, u'?');
}

}  // namespace fake

namespace pl {

int MultiByteToWideChar(UINT codePage, DWORD, const char* multiByte, int byteCount,
                        char16_t* wide, int wideMax) {
  if (codePage != CP_ACP || !multiByte || byteCount <= 0 || wideMax < 0) return 0;
  if (wideMax == 0) return byteCount;
  if (wideMax < byteCount) return 0;
  const std::u16string& high = fake::State<CodePageState>().highHalf;
  for (int i = 0; i < byteCount; ++i) {
    const auto b = static_cast<unsigned char>(multiByte[i]);
    wide[i] = b < 0x80 ? char16_t(b) : high[b - 0x80];
  }
  return byteCount;
}

}  // namespace pl
