// Who gets the activation back when a menu closes, and that it is back before a picked command
// acts: the popup takes the foreground while it is tracked and the launcher never keeps it.
#include <gtest/gtest.h>

#include "launcher/menuwindow/menu_focus.h"
#include "menu_fixture.h"

namespace {

pl::HWND H(std::uintptr_t n) { return reinterpret_cast<pl::HWND>(n); }

TEST(ActivationAfterMenu, ThePreviousWindowWhileItIsThereElseTheTopProgramElseTheDesktop) {
  const pl::HWND notes = H(0x100), top = H(0x200), desktop = H(0x10);
  const struct {
    const char* what;
    ActivationFacts facts;
    pl::HWND expected;
  } cases[] = {
      {"in front before, under another program now", {notes, true, top, desktop}, notes},
      {"closed, or no application window (the launcher's own, the bar)",
       {notes, false, top, desktop}, top},
      {"nothing was in front", {nullptr, false, top, desktop}, top},
      {"nothing was in front, no program runs", {nullptr, false, nullptr, desktop}, desktop},
      {"no application window was in front, none runs", {notes, false, nullptr, desktop}, desktop},
      {"the desktop was in front", {desktop, true, top, desktop}, desktop},
  };
  for (const auto& c : cases) EXPECT_EQ(ActivationAfterMenu(c.facts), c.expected) << c.what;
}

class MenuFocus : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    WriteMenu(u"\\m\\keys.pkm", {"#KEYWORD #NAME(Greet) #TEXT(Hi)", "#CFG #NAME(Sub) #PATH(s.pkm)"});
    notes = fake::AddWindow(u"Notes", u"Notes", {0, 26, 480, 640}, 7);
    pl::SetForegroundWindow(notes);
    fake::world().log.clear();
  }

  // The log lines that begin with one of the prefixes, in order.
  static std::vector<std::string> Steps(const std::vector<std::string>& prefixes) {
    std::vector<std::string> steps;
    for (const std::string& line : Log())
      for (const std::string& p : prefixes)
        if (line.rfind(p, 0) == 0) steps.push_back(line);
    return steps;
  }

  pl::HWND notes = nullptr;
};

TEST_F(MenuFocus, ADismissedMenuLeavesTheProgramInFrontAsItWas) {
  ShowMenu(view, u"\\m\\keys.pkm");
  EXPECT_EQ(pl::GetForegroundWindow(), notes);
  EXPECT_EQ(Log("SendMessageTimeout "),
            (std::vector<std::string>{"SendMessageTimeout " + Handle(notes) +
                                      " 0 0 0 flags=0x2 1000"}))
      << "returns once the program has handled its activation";
}

TEST_F(MenuFocus, APickedKeystrokeCommandTypesOnlyOnceTheProgramHasTheActivationAgain) {
  fake::ChoosePopupLabel(u"Greet");
  ShowMenu(view, u"\\m\\keys.pkm");
  const std::vector<std::string> steps =
      Steps({"TrackPopupMenuEx", "SetForegroundWindow", "SendMessageTimeout", "PostKeybdMessage"});
  ASSERT_GE(steps.size(), 6u);
  EXPECT_EQ(steps[0].substr(0, 16), "TrackPopupMenuEx");
  EXPECT_EQ(steps[1], "SetForegroundWindow " + Handle(mainWindow)) << "the popup's own";
  EXPECT_EQ(steps[2], "SetForegroundWindow " + Handle(notes));
  EXPECT_EQ(steps[3].substr(0, 18), "SendMessageTimeout");
  EXPECT_EQ(steps[4], "SetForegroundWindow " + Handle(notes)) << "the command's own";
  EXPECT_EQ(steps[5].substr(0, 16), "PostKeybdMessage");
  EXPECT_EQ(pl::GetForegroundWindow(), notes);
}

// A sub-menu is shown by a later cycle: the launcher keeps the activation for it (a hidden
// window could not take it again), and the last menu of the chain gives it back.
TEST_F(MenuFocus, AMenuThatOpensAnotherKeepsTheActivationForItAndTheLastGivesItBack) {
  WriteMenu(u"\\m\\s.pkm", {"#KEYWORD #NAME(Bye) #TEXT(Bye)"});
  fake::ChoosePopupLabel(u"Sub");
  ShowMenu(view, u"\\m\\keys.pkm");
  EXPECT_EQ(pl::GetForegroundWindow(), mainWindow);
  ShowMenu(view, u"\\m\\s.pkm");
  EXPECT_EQ(pl::GetForegroundWindow(), notes) << "the program on top";
  EXPECT_EQ(Log("SendMessageTimeout "),
            (std::vector<std::string>{"SendMessageTimeout " + Handle(notes) +
                                      " 0 0 0 flags=0x2 1000"}));
}

// The shell's top bar or the launcher's own window in front (the launcher kept it, or the
// platform handed it on) is no program to give the activation back to: the bar would come over
// the launcher's windows on it.
TEST_F(MenuFocus, TheTopBarOrTheLaunchersOwnWindowGetsNoActivation) {
  pl::HWND bar = fake::AddWindow(u"HHTaskBar", u"", {0, 0, 480, 26}, 5,
                                 pl::WS_VISIBLE, nullptr);
  for (pl::HWND inFront : {bar, mainWindow}) {
    pl::SetForegroundWindow(inFront);
    ShowMenu(view, u"\\m\\keys.pkm");
    EXPECT_EQ(pl::GetForegroundWindow(), notes);
  }
}

// A program closed while its menu was open leaves the activation to the one on top now, not to
// the launcher.
TEST_F(MenuFocus, AProgramClosedMeanwhileLeavesTheActivationToTheTopProgram) {
  pl::HWND other = fake::AddWindow(u"Other", u"Other", {0, 26, 480, 640}, 8);
  pl::DestroyWindow(notes);  // the foreground still names it, as a platform's may for a moment
  ShowMenu(view, u"\\m\\keys.pkm");
  EXPECT_EQ(pl::GetForegroundWindow(), other);
}

}  // namespace
