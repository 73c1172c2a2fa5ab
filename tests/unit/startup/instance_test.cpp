// Instance identity: what makes two starts the same instance, the checksum's exact bytes, and
// the instance check's handling of a failed event.
#include <cstdint>
#include <string>

#include "common/text.h"
#include "launcher/settings/display_settings.h"
#include "launcher/startup/instance.h"
#include "platform/fake/sync.h"
#include "tests/unit/world_test.h"

namespace {

// Bitwise CRC-32, polynomial 0x04C11DB7, most significant bit first, register from 0, no
// final XOR, over UTF-16 code units low byte first: the identity written out by hand.
std::uint32_t ReferenceCrc(const std::u16string& text) {
  std::uint32_t reg = 0;
  for (char16_t unit : text)
    for (unsigned byte : {unsigned(unit & 0xFF), unsigned(unit >> 8)}) {
      reg ^= std::uint32_t(byte) << 24;
      for (int bit = 0; bit < 8; ++bit) reg = reg & 0x80000000u ? (reg << 1) ^ 0x04C11DB7u : reg << 1;
    }
  return reg;
}

std::uint32_t Identity(const char16_t* settings, const char16_t* menu, const char16_t* line) {
  return InstanceIdentity(settings, menu, line);
}

}  // namespace

TEST(InstanceIdentity, IsTheChecksumOfNamesAndCleanedCommandLine) {
  EXPECT_EQ(Identity(u"pelkmenu.pkc", u"pelkmenu.pkm", u""),
            ReferenceCrc(u"pelkmenu.pkcpelkmenu.pkm"));
  EXPECT_EQ(Identity(u"a.pkc", u"b.pkm", u" #STARTUP #menu(x y) "), ReferenceCrc(u"a.pkcb.pkm#menu(xy)"));
  EXPECT_EQ(Identity(u"", u"", u""), 0u);
  EXPECT_EQ(InstanceEventName(0x00ABCDEF), u"PELKMENU_MUTEX_ABCDEF");
}

TEST(InstanceIdentity, SameAndDifferentInstances) {
  struct Case {
    const char16_t *settingsA, *menuA, *lineA;
    const char16_t *settingsB, *menuB, *lineB;
    bool same;
  };
  const Case cases[] = {
      {u"pelkmenu.pkc", u"pelkmenu.pkm", u"", u"pelkmenu.pkc", u"pelkmenu.pkm", u"#STARTUP", true},
      {u"pelkmenu.pkc", u"pelkmenu.pkm", u"", u"pelkmenu.pkc", u"pelkmenu.pkm", u"#restart  ", true},
      {u"p.pkc", u"m.pkm", u"#menu(a)", u"p.pkc", u"m.pkm", u"#startup#menu(a)#Restart", true},
      {u"pelkmenu.pkc", u"pelkmenu.pkm", u"", u"pelkmenu.pkd", u"pelkmenu.pkm", u"", false},
      {u"pelkmenu.pkc", u"pelkmenu.pkm", u"", u"pelkmenu.pkc", u"pelkmenv.pkm", u"", false},
      {u"pelkmenu.pkc", u"pelkmenu.pkm", u"#menu(a)", u"pelkmenu.pkc", u"pelkmenu.pkm", u"#menu(b)", false},
      {u"pelkmenu.pkc", u"pelkmenu.pkm", u"", u"pelkmenu.pkc", u"#TASKS", u"#TASKS", false},
      // Names are fed one after the other: moving a character between them changes nothing.
      {u"ab", u"c", u"", u"a", u"bc", u"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.settingsB) + " " + fake::Utf8(c.menuB) + " " + fake::Utf8(c.lineB));
    EXPECT_EQ(Identity(c.settingsA, c.menuA, c.lineA) == Identity(c.settingsB, c.menuB, c.lineB),
              c.same);
  }
}

// Only the first 259 characters of the command line count.
TEST(InstanceIdentity, LongCommandLineIsCut) {
  std::u16string head(259, u'x');
  EXPECT_EQ(Identity(u"s", u"m", (head + u"A").c_str()), Identity(u"s", u"m", (head + u"B").c_str()));
  EXPECT_NE(Identity(u"s", u"m", (head.substr(1) + u"A").c_str()),
            Identity(u"s", u"m", (head.substr(1) + u"B").c_str()));
}

class InstanceCheck : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    settingsFileName[0] = 0;
  }
};

// A process that cannot make its event runs without one.
TEST_F(InstanceCheck, FailedEventIsNoError) {
  fake::FailCreateEvent(true);
  pl::HANDLE event = reinterpret_cast<pl::HANDLE>(1);
  EXPECT_TRUE(CheckInstance(u"", false, &event));
  EXPECT_EQ(event, nullptr);
}

// Another start may take the identity while a restart settles: the event then exists already
// and this process ends.
TEST_F(InstanceCheck, IdentityTakenDuringTheRestartWait) {
  std::u16string name = InstanceEventName(Identity(u"", u"pelkmenu.pkm", u"#RESTART"));
  CopyTruncated(mainMenuName, kSettingsText, u"pelkmenu.pkm");
  fake::OnSleep([&](pl::DWORD ms) {
    if (ms == 600) fake::AddNamedEvent(name);
  });
  pl::HANDLE event = nullptr;
  EXPECT_FALSE(CheckInstance(u"#RESTART", true, &event));
  EXPECT_EQ(event, nullptr);
  EXPECT_EQ(Log("CloseHandle").size(), 1u);
}

// Close-tasks mode includes tasks mode and wins the menu name.
TEST_F(InstanceCheck, TasksModesNameTheMenu) {
  pl::HANDLE event = nullptr;
  displaySettings.tasksMode = 1;
  displaySettings.closeTasksMode = 1;
  EXPECT_TRUE(CheckInstance(u"#CLOSETASKS", false, &event));
  EXPECT_EQ(std::u16string(mainMenuName), u"#CLOSETASKS");
  EXPECT_TRUE(fake::NamedEventExists(InstanceEventName(Identity(u"", u"#CLOSETASKS", u"#CLOSETASKS"))));
  pl::HANDLE second = nullptr;
  EXPECT_FALSE(CheckInstance(u"#CLOSETASKS", false, &second));
  EXPECT_EQ(second, nullptr);
}
