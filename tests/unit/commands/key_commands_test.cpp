// Key sequences walked into key actions, the key events those actions make, and the keystroke
// commands that send them to the topmost application.
#include "launcher/commands/command_table.h"
#include "launcher/commands/key_commands.h"
#include "platform/fake/clipboard.h"
#include "platform/fake/gdi.h"
#include "platform/fake/memory.h"
#include "platform/fake/window.h"
#include "tests/unit/commands/commands_fixture.h"

namespace {

using A = KeyAction;
using K = KeyActionKind;
using Actions = std::vector<KeyAction>;

A Type(char16_t c) { return {K::Type, c, {}}; }
A Press(char16_t vk) { return {K::Press, vk, {}}; }
A Ctrl(char16_t vk) { return {K::Ctrl, vk, {}}; }
A Win(char16_t vk) { return {K::Win, vk, {}}; }
A Clip(const char16_t* text) { return {K::Clipboard, 0, text}; }
const A kShiftDown{K::ShiftDown, 0x10, {}};
const A kShiftUp{K::ShiftUp, 0x10, {}};

Actions Typed(const std::u16string& text) {
  Actions out;
  for (char16_t c : text) out.push_back(Type(c));
  return out;
}
Actions operator+(Actions a, const Actions& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string Describe(const Actions& actions) {
  std::string out;
  for (const A& a : actions)
    out += std::to_string(int(a.kind)) + ":" + std::to_string(a.code) + ":" + fake::Utf8(a.text) + " ";
  return out;
}

TEST(KeySequence, WalksIntoKeyActions) {
  const struct {
    const char16_t* sequence;
    Actions actions;
  } cases[] = {
      {u"abc", Typed(u"abc")},
      {u"abc#Rdef", Typed(u"abc") + Actions{Press(0x0D)} + Typed(u"def")},
      {u"#!#^#<#>#B#D#E#H#N#T",
       {Press(0x28), Press(0x26), Press(0x25), Press(0x27), Press(0x08), Press(0x2E),
        Press(0x1B), Press(0x24), Press(0x23), Press(0x09)}},
      {u"##", {Type(u'#')}},
      {u"#CV#CC", {Ctrl(0x56), Ctrl(0x43)}},
      {u"#Cv", {Ctrl(0x76)}},
      {u"#C\u0141", {Ctrl(0x41)}},  // the low 8 bits of the character
      {u"#r#b#c", Typed(u"#r#b#c")},  // escapes are upper case but "#s"
      {u"#Sabc#s", Actions{kShiftDown} + Typed(u"abc") + Actions{kShiftUp}},
      {u"#A3", {Win(0xC3)}},
      {u"#Af#AF#Ax", {Win(0xCF), Win(0xCF), Win(0xC0)}},
      {u"#K1#K2#P1#P0", {Win(0x70), Win(0x71), Win(0x72), Win(0x73)}},
      {u"#K3x#P", Typed(u"3x")},  // #K and #P with another digit stand for nothing
      {u"#[hello]#CV", {Clip(u"hello"), Ctrl(0x56)}},
      {u"#[]", {Clip(u"")}},
      {u"#[open to the end", {Clip(u"open to the end")}},
      {u"#[a#Rb]c", {Clip(u"a#Rb"), Type(u'c')}},
      {u"#Q", Typed(u"#Q")},
      {u"x#", Typed(u"x")},
      {u"#C", {}},
      {u"#A", {}},
      {u"", {}},
  };
  for (const auto& c : cases) {
    const Actions walked = WalkKeySequence(c.sequence);
    EXPECT_EQ(walked, c.actions) << fake::Utf8(c.sequence) << " gave " << Describe(walked);
  }
}

class KeyCommands : public CommandsTest {
 protected:
  pl::HWND AddApplication() {
    return fake::AddWindow(u"Notes", u"Note 1", {0, 26, 240, 320}, 7);
  }
};

TEST_F(KeyCommands, ActionsBecomeKeyEventsAndTypedCharacters) {
  PerformKeyActions({Type(u'a'), Press(0x0D), Ctrl(0x56), Win(0xC3), kShiftDown, kShiftUp});
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "PostKeybdMessage -1 0x0 0x10000 1 shift=0x10000 char=0x0",
                       "PostKeybdMessage -1 0x61 0x0 1 shift=0x0 char=0x61",
                       "PostKeybdMessage -1 0x0 0x10000 1 shift=0x10000 char=0x0",
                       "keybd_event 0xd 0 0x0 1", "keybd_event 0xd 0 0x2 1",
                       "keybd_event 0x11 0 0x0 1", "keybd_event 0x56 0 0x0 1",
                       "keybd_event 0x56 0 0x2 1", "keybd_event 0x11 0 0x2 1",
                       "keybd_event 0x5b 0 0x0 0", "keybd_event 0xc3 0 0x0 0",
                       "keybd_event 0x5b 0 0x2 0", "keybd_event 0xc3 0 0x2 0",
                       "keybd_event 0x10 0 0x0 1", "keybd_event 0x10 0 0x2 1"}));
}

TEST_F(KeyCommands, TheClipboardEscapePutsItsTextThereAndTheClipboardOwnsTheBlock) {
  const std::size_t live = fake::LiveAllocations();
  PerformKeyActions({Clip(u"hello")});
  EXPECT_EQ(fake::ClipboardText(), u"hello");
  EXPECT_EQ(LogOf({"OpenClipboard", "EmptyClipboard", "SetClipboardData", "CloseClipboard"}),
            (std::vector<std::string>{"OpenClipboard 0", "EmptyClipboard",
                                      "SetClipboardData 13 \"hello\"", "CloseClipboard"}));
  EXPECT_EQ(fake::LiveAllocations(), live) << "the fake clipboard frees what it was given once";

  fake::FailOpenClipboard(true);
  PerformKeyActions({Clip(u"lost")});
  EXPECT_EQ(fake::ClipboardText(), u"hello");
  EXPECT_EQ(fake::LiveAllocations(), live) << "a block the clipboard did not take is freed";
}

TEST_F(KeyCommands, KeywordActivatesTheTopApplicationThenTypes) {
  const pl::HWND app = AddApplication();
  RunCommandString(u"#KEYWORD #TEXT(ok#R)");
  const std::vector<std::string> log = LogOf({"SetForegroundWindow", "PostKeybdMessage", "keybd"});
  ASSERT_EQ(log.size(), 9u);
  EXPECT_EQ(log[0], "SetForegroundWindow " + fake::HandleText(app));
  EXPECT_EQ(log[2], "PostKeybdMessage -1 0x6f 0x0 1 shift=0x0 char=0x6f");
  EXPECT_EQ(log[8], "keybd_event 0xd 0 0x2 1");

  Fresh();  // an empty sequence still activates the application
  const pl::HWND again = AddApplication();
  RunCommandString(u"#KEYWORD #TEXT()");
  EXPECT_EQ(LogOf({"SetForegroundWindow", "PostKeybdMessage", "keybd"}),
            (std::vector<std::string>{"SetForegroundWindow " + fake::HandleText(again)}));
}

TEST_F(KeyCommands, KeywordUsesTheFirst259CharactersOfItsSequence) {
  AddApplication();
  MenuItem item;  // a menu line: a command string would be cut to 255 characters first
  item.commandText = u"#KEYWORD #TEXT(" + std::u16string(258, u'a') + u"#R)";
  TypeKeys(item);
  EXPECT_EQ(Log("PostKeybdMessage").size(), 258u * 3);
  EXPECT_TRUE(Log("keybd_event").empty()) << "the cut leaves a lone '#', which presses nothing";
}

TEST_F(KeyCommands, ClipboardShortcutsGoToTheTopApplication) {
  const struct {
    const char16_t* command;
    const char* key;
  } cases[] = {{u"#CUT", "0x58"}, {u"#COPY", "0x43"}, {u"#PASTE", "0x56"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.command));
    Fresh();
    const pl::HWND app = AddApplication();
    RunCommandString(c.command);
    const std::string key = c.key;
    EXPECT_EQ(LogOf({"SetForegroundWindow", "keybd"}),
              (std::vector<std::string>{"SetForegroundWindow " + fake::HandleText(app),
                                        "keybd_event 0x11 0 0x0 1", "keybd_event " + key + " 0 0x0 1",
                                        "keybd_event " + key + " 0 0x2 1",
                                        "keybd_event 0x11 0 0x2 1"}));
  }
}

TEST_F(KeyCommands, StartMenuPressesTheWindowsKeyWithoutActivatingAnything) {
  AddApplication();
  RunCommandString(u"#STARTMENU");
  EXPECT_EQ(LogOf({"SetForegroundWindow", "keybd"}),
            (std::vector<std::string>{"keybd_event 0x5b 0 0x0 1", "keybd_event 0x5b 0 0x2 1"}));
}

}  // namespace
