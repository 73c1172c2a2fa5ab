// The status template: markers, line breaks, the bars they add and their order, the limits
// (four bars, only the first of a marker, "IS[" without "#"), and the device readings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/indicators/status_text.h"
#include "platform/fake/device_status.h"
#include "platform/fake/world.h"
#include "tests/unit/world_test.h"

namespace {

// Fixed readings: charge 87 (or whatever battery() is set to), memory 40 %, and a volume per
// path: "\Windows\" 12 %, "\Storage Card" 55 %, anything else 7 %.
pl::BYTE g_charge = 87;
bool g_powerReads = true;

const StatusReadings kFixed{
    [](pl::BYTE* p) {
      *p = g_charge;
      return g_powerReads;
    },
    [] { return 40; },
    [](const char16_t* path) {
      const std::u16string p = path;
      return p == u"\\Windows\\" ? 12 : p == u"\\Storage Card" ? 55 : 7;
    }};

struct Expanded {
  std::u16string text;
  std::vector<int> bars;
};

Expanded Expand(const char16_t* statusTemplate) {
  StatusText t = ExpandStatusTemplate(statusTemplate, kFixed);
  return {t.text, std::vector<int>(t.bars, t.bars + t.barCount)};
}

class StatusTextTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    g_charge = 87;
    g_powerReads = true;
  }
};

TEST_F(StatusTextTest, MarkersExpandToPercentagesAndBarsInTheirOrder) {
  struct Case {
    const char16_t* statusTemplate;
    const char16_t* text;
    std::vector<int> bars;
  };
  const Case cases[] = {
      {u"#IB%", u"87%", {87}},
      {u"B:#IB% M:#IP%\\nS:#IS[\\Storage Card]%", u"B:87% M:40%\nS:55%", {87, 40, 55}},
      {u"#IF/#ip/#ib", u"12/40/87", {87, 40, 12}},  // bars follow the order of expansion
      {u"#IB #IB", u"87 #IB", {87}},                // only the first is expanded
      {u"#IS[a]#IS[\\Storage Card]#IS[b]", u"7557", {7, 55, 7}},
      // A fifth percentage is written but draws no bar.
      {u"#IB #IP #IF #IS[a] #IS[b]", u"87 40 12 7 7", {87, 40, 12, 7}},
      // "IS[" without its "#" ends the walk instead of finding itself again.
      {u"IS[x] #IS[y]", u"IS[x] #IS[y]", {}},
      {u"#IS[open", u"#IS[open", {}},
      {u"a\\nb\\nc", u"a\nb\nc", {}},
      {u"plain", u"plain", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.statusTemplate));
    Expanded e = Expand(c.statusTemplate);
    EXPECT_EQ(e.text, c.text);
    EXPECT_EQ(e.bars, c.bars);
  }
}

TEST_F(StatusTextTest, AnUnknownChargeShowsZeroAndAFailedReadingLeavesTheMarker) {
  g_charge = pl::BATTERY_PERCENTAGE_UNKNOWN;
  StatusText unknown = ExpandStatusTemplate(u"#IB%", kFixed);
  EXPECT_EQ(std::u16string(unknown.text), u"0%");
  EXPECT_EQ(unknown.barCount, 1);
  EXPECT_EQ(unknown.bars[0], 0);

  g_powerReads = false;
  StatusText failed = ExpandStatusTemplate(u"#IB% #IP", kFixed);
  EXPECT_EQ(std::u16string(failed.text), u"#IB% 40");
  EXPECT_EQ(failed.batteryPercent, 0);
  EXPECT_EQ(failed.barCount, 1);
}

TEST_F(StatusTextTest, DeviceReadingsComeFromThePowerMemoryAndVolumeStatus) {
  fake::SetBatteryPercent(64);
  fake::SetMemoryStatus(1000, 250);  // the fake reports no load: available / total
  fake::AddVolume(u"\\Windows", 100, 1000, 300);  // no volume at the root
  fake::AddVolume(u"\\Storage Card", 500, 1000, 0);  // no total free: the caller's share
  StatusText t = ExpandStatusTemplate(u"#IB #IP #IF #IS[\\Storage Card] #IS[\\Nowhere]",
                                      kDeviceReadings);
  EXPECT_EQ(std::u16string(t.text), u"64 25 30 50 0");
}

TEST(StatusPercents, MemoryAndSpaceRules) {
  pl::MEMORYSTATUS m{};
  m.dwMemoryLoad = 70;
  m.dwTotalPhys = 1000;
  m.dwAvailPhys = 900;
  EXPECT_EQ(MemoryFreePercent(m), 30);  // the load wins when it is 1 to 100
  m.dwMemoryLoad = 0;
  EXPECT_EQ(MemoryFreePercent(m), 90);
  m.dwTotalPhys = 0;
  EXPECT_EQ(MemoryFreePercent(m), 0);

  EXPECT_EQ(SpaceFreePercent(10, 1000, 999), 99);   // total free below the total
  EXPECT_EQ(SpaceFreePercent(10, 1000, 1000), 1);   // not below: the caller's share
  EXPECT_EQ(SpaceFreePercent(10, 0, 0), 0);
  // Sizes beyond 32 bits are kept whole.
  EXPECT_EQ(SpaceFreePercent(0, 64ull << 32, 16ull << 32), 25);
}

}  // namespace
