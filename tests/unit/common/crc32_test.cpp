// The CRC-32 that keys the instance event and the icon cache.
#include <gtest/gtest.h>

#include "common/crc32.h"

namespace {

TEST(Crc32, CheckValueAndContinuation) {
  Crc32State whole;
  Crc32Init(whole);
  EXPECT_EQ(Crc32Update(whole, "", 0), 0u);
  EXPECT_EQ(Crc32Update(whole, "123456789", 9), 0x89A1897Fu);

  Crc32State parts;
  Crc32Init(parts);
  Crc32Update(parts, "1234", 4);
  EXPECT_EQ(Crc32Update(parts, "56789", 5), 0x89A1897Fu);

  Crc32Init(parts);  // starts over
  EXPECT_EQ(parts.reg, 0u);
  EXPECT_EQ(parts.table[1], 0x04C11DB7u);
}

TEST(Crc32, TextIsFedAsLittleEndianCodeUnits) {
  Crc32State text, bytes;
  Crc32Init(text);
  Crc32Init(bytes);
  const unsigned char units[] = {'A', 0, 0xAC, 0x20};  // "A€"
  EXPECT_EQ(Crc32UpdateText(text, u"A\u20AC"), Crc32Update(bytes, units, 4));
  EXPECT_NE(text.reg, 0u);
}

}  // namespace
