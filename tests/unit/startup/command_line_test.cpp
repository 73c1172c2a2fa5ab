// Switches of the stored and the real command line, their order, and the texts derived from a
// command line.
#include <string>

#include "launcher/settings/display_settings.h"
#include "launcher/startup/command_line.h"
#include "platform/fake/registry.h"
#include "tests/unit/startup/startup_fixture.h"

// The real command line is applied after the stored one, "#both" after "#config", and "#menu"
// not at all once "#both" applied from either line. "#DISPLAY" keeps the runs short.
TEST_F(StartupTest, SwitchesOfStoredAndRealCommandLine) {
  struct Case {
    const char16_t* stored;  // null: no "CmdLine" value
    const char16_t* real;
    const char16_t* settings;
    const char16_t* menu;
  };
  const Case cases[] = {
      {nullptr, u"", u"pelkmenu.pkc", u"pelkmenu.pkm"},
      {nullptr, u"#both(work) #menu(other.pkm)", u"work.pkc", u"work.pkm"},
      {nullptr, u"#config(a.pkc) #both(b)", u"b.pkc", u"b.pkm"},
      {u"#menu(x.pkm)", u"#menu(y.pkm)", u"pelkmenu.pkc", u"y.pkm"},
      {u"#menu(x.pkm)", u"", u"pelkmenu.pkc", u"x.pkm"},
      {u"#config(s.pkc)", u"#config(r.pkc)", u"r.pkc", u"pelkmenu.pkm"},
      {u"#both(s)", u"#menu(y.pkm)", u"s.pkc", u"s.pkm"},
      {u"#both(s)", u"#config(r.pkc)", u"r.pkc", u"s.pkm"},
      {nullptr, u"#menu(x.pkm", u"pelkmenu.pkc", u"pelkmenu.pkm"},
      {nullptr, u"#MENU(Big.pkm) #Config(c.pkc)", u"c.pkc", u"Big.pkm"},
      {nullptr, u")(#menu", u"pelkmenu.pkc", u"pelkmenu.pkm"},
      {nullptr, u"#menu ( spaced.pkm ) ", u"pelkmenu.pkc", u" spaced.pkm "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.stored ? c.stored : u"-") + " | " + fake::Utf8(c.real));
    fake::Reset();
    if (c.stored)
      fake::SetRegistryString(pl::HKEY_CURRENT_USER, u"Software\\pelk\\pelkmenu", u"CmdLine",
                              c.stored);
    Run((std::u16string(c.real) + u" #DISPLAY").c_str());
    EXPECT_EQ(std::u16string(settingsFileName), c.settings);
    EXPECT_EQ(std::u16string(mainMenuName), c.menu);
  }
}

TEST_F(StartupTest, ProfileSwitchSetsTheProfileName) {
  fake::SetRegistryString(pl::HKEY_CURRENT_USER, u"Software\\pelk\\pelkmenu", u"CmdLine",
                          u"#profile(stored)");
  Run(u"#DISPLAY");
  EXPECT_EQ(std::u16string(displaySettings.profileName), u"stored");
  fake::Reset();
  Run(u"#DISPLAY #profile(home)");
  EXPECT_EQ(std::u16string(displaySettings.profileName), u"home");
}

TEST(SwitchValue, IsCutToTheBuffer) {
  std::u16string line = u"#menu(" + std::u16string(300, u'm') + u")";
  char16_t value[kSwitchValue];
  ASSERT_TRUE(SwitchValue(line.c_str(), u"#menu", value));
  EXPECT_EQ(std::u16string(value), std::u16string(259, u'm'));
  EXPECT_FALSE(SwitchValue(u"#config(a.pkc)", u"#menu", value));
  EXPECT_EQ(value[0], 0);
}

TEST(CommandLineTexts, RestartParameters) {
  EXPECT_EQ(RestartParameters(u""), u"#RESTART");
  EXPECT_EQ(RestartParameters(u"#startup #menu(a)"), u"#RESTART #menu(a)");
  EXPECT_EQ(RestartParameters(u"#STARTUP x #STARTUP"), u"#RESTART x #STARTUP");
  EXPECT_EQ(RestartParameters(u"#menu(a)"), u"#menu(a)");
  std::u16string longLine(600, u'z');
  EXPECT_EQ(RestartParameters(longLine.c_str()), std::u16string(519, u'z'));
}

TEST(CommandLineTexts, IdentityCommandLine) {
  EXPECT_EQ(IdentityCommandLine(u" #Startup #menu(a b) #RESTART "), u"#menu(ab)");
  EXPECT_EQ(IdentityCommandLine(u"#STARTUP#STARTUP"), u"");
  // Words are removed in the order "#STARTUP", "#RESTART", " ": a "#STARTUP" that only the
  // later removals join stays.
  EXPECT_EQ(IdentityCommandLine(u"#RES#STARTUPTART"), u"");
  EXPECT_EQ(IdentityCommandLine(u"#START#RESTARTUP"), u"#STARTUP");
  EXPECT_EQ(IdentityCommandLine(u"#START UP"), u"#STARTUP");
}
