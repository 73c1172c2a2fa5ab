// Dispatch of menu names, activation of each kind of item (back stack and folder base
// included), the usage list's copies of command texts and the end of display-mode runs.
#include <gtest/gtest.h>

#include "launcher/commands/command_table.h"
#include "launcher/menuwindow/window_placement.h"
#include "launcher/usage/usage_window.h"
#include "menu_fixture.h"
#include "platform/fake/handles.h"

namespace {

using Dispatch = MenuTest;

// Each name is dispatched in a freshly reset fake, so the log holds what that name alone caused.
// The expected text names the call in its first word, which selects the log lines to look at;
// there must be exactly one of them. An "OPEN:" string is divided at the slash after a blank, as
// "notes.exe /new" gives the parameters "new", and the blanks before a lone slash are dropped from
// the file name.
TEST_F(Dispatch, ShellTargetsMenusAndCommandStrings) {
  WriteMenu(u"\\m\\games.pkm", {"#CMD #NAME(Chess) #PATH(chess.exe)"});
  const struct {
    const char16_t* name;
    const char* expected;  // the one log line the name leads to
  } cases[] = {
      {u"OPEN:\\Program Files\\Notes\\notes.exe /new",
       "ShellExecuteEx size=60 mask=0x440 file=\\Program Files\\Notes\\notes.exe params=new"},
      {u"OPEN:\\My Documents  /",
       "ShellExecuteEx size=60 mask=0x440 file=\\My Documents params="},
      {u"open:x", "ShellExecuteEx size=60 mask=0x440 file=x params="},
      {u"\\m\\games.pkm", "TrackPopupMenuEx 0,26 flags=0x180 [Chess]"},
      {u"#tAsKs",
       "TrackPopupMenuEx 0,26 flags=0x180 [-|Close All|Close all except current|Close|-|Today|-|..]"},
      {u"#DISPLAY #menu(#Top)", "TrackPopupMenuEx 0,26 flags=0x180 []"},
      {u"#EXIT", nullptr},  // SendMessage to the main window, checked below
  };
  for (const auto& c : cases) {
    // The reset also takes away strings, files and windows, so the program's strings, the menu
    // file and the main window are set up again before each dispatch.
    fake::Reset();
    ASSERT_GT(fake::LoadStringScript(nullptr, ProgramStrings()), 30);
    WriteMenu(u"\\m\\games.pkm", {"#CMD #NAME(Chess) #PATH(chess.exe)"});
    mainWindow = fake::AddWindow(u"PelkMenu", u"", {0, 0, 8, 8}, 1);
    currentMenuName = c.name;
    DispatchMenuName(view);
    if (!c.expected) {
      EXPECT_EQ(Log("SendMessage "),
                (std::vector<std::string>{"SendMessage " + Handle(mainWindow) + " 1358 0 0"}));
      continue;
    }
    const std::string want = c.expected;
    // The first word of the expected line, such as "TrackPopupMenuEx", is the filter. The
    // comparison then covers the length of the expected text, so whatever the call logs after it
    // is left open.
    const std::vector<std::string> lines = Log(want.substr(0, want.find(' ')));
    ASSERT_EQ(lines.size(), 1u) << fake::Utf8(c.name);
    EXPECT_EQ(lines[0].substr(0, want.size()), want) << fake::Utf8(c.name);
  }
}

// The whole log is checked, not one kind of call: an unknown "#" name opens no popup and starts no
// program. The first line is read for the message when the check fails, that is, when there is
// one.
TEST_F(Dispatch, AnUnknownCommandDoesNothing) {
  currentMenuName = u"#foo";
  DispatchMenuName(view);
  EXPECT_TRUE(Log().empty()) << Log().front();
}

class Activation : public MenuTest {
 protected:
  // The menu's list takes over the item, and the returned reference points into it. Tests keep
  // such references while they add more items.
  MenuItem& Add(ItemKind kind, const char16_t* target = u"") {
    std::unique_ptr<MenuItem> item = NewItem(kind);
    item->target = target;
    return *AddItem(std::move(item));
  }
  // The names requested from the main window: each waits in the launcher's queue and one
  // MSG_SHOW_MENU (0, 0) announces it.
  std::vector<std::u16string> ShownNext() {
    // Nothing is taken out of the queue or the message log here, so successive calls in one test
    // return a growing list, and a test reads the latest request with back().
    std::size_t posts = 0;
    for (const pl::MSG& m : fake::PostedMessages()) {
      if (m.message != MSG_SHOW_MENU) continue;
      EXPECT_EQ(m.hwnd, mainWindow);
      EXPECT_EQ(m.wParam, 0u);
      ++posts;
    }
    EXPECT_EQ(posts, requestedMenus.size());
    return {requestedMenus.begin(), requestedMenus.end()};
  }
};

// The name passed last to ActivateItem is the menu on screen, the one a later "back" would return
// to. Three activations leave one entry on the stack, though all three request their target.
TEST_F(Activation, SubMenusPushTheShownMenuUnlessItIsAFolderOrAReturnItem) {
  fake::MakeFolder(u"\\Folder");
  MenuItem& sub = Add(KIND_SUBMENU, u"\\m\\games.pkm");
  // A depth and a base left over from browsing folders; opening an ordinary menu must clear both.
  view.folderDepth = 2;
  folderBase = u"\\x";
  ActivateItem(view, sub, u"\\m\\main.pkm");
  EXPECT_EQ(menuBackStack, (std::vector<std::u16string>{u"\\m\\main.pkm"}));
  EXPECT_EQ(lastMenuName, u"\\m\\games.pkm");
  EXPECT_EQ(view.folderDepth, 0);
  EXPECT_TRUE(folderBase.empty());
  // The same item, but with a folder as the shown menu: the name goes to an existing folder, so it
  // is not pushed.
  ActivateItem(view, sub, u"\\Folder");
  MenuItem& up = Add(KIND_SUBMENU, u"\\m\\main.pkm");
  up.noHistory = 1;
  ActivateItem(view, up, u"\\m\\games.pkm");
  EXPECT_EQ(menuBackStack.size(), 1u) << "neither a folder nor a \"..\" item is recorded";
  EXPECT_EQ(ShownNext(), (std::vector<std::u16string>{u"\\m\\games.pkm", u"\\m\\games.pkm",
                                                      u"\\m\\main.pkm"}));
}

// Going from a to b to c leaves the stack at a, b. The first return takes b off and shows it, the
// second takes a, and the third finds nothing and requests nothing. The four requests are
// therefore b, c, b, a.
TEST_F(Activation, ReturnWalksTheBackStackOneStepAtATime) {
  MenuItem& b = Add(KIND_SUBMENU, u"b.pkm");
  MenuItem& c = Add(KIND_SUBMENU, u"c.pkm");
  MenuItem& back = Add(KIND_BACK);
  ActivateItem(view, b, u"a.pkm");
  ActivateItem(view, c, u"b.pkm");
  folderBase = u"\\x";
  ActivateItem(view, back, u"c.pkm");
  EXPECT_EQ(lastMenuName, u"b.pkm");
  EXPECT_EQ(ShownNext().back(), u"b.pkm");
  EXPECT_TRUE(folderBase.empty());
  ActivateItem(view, back, u"b.pkm");
  EXPECT_EQ(lastMenuName, u"a.pkm");
  EXPECT_EQ(ShownNext().back(), u"a.pkm");
  ActivateItem(view, back, u"a.pkm");  // empty stack: nothing
  EXPECT_EQ(ShownNext().size(), 4u);
}

// The base is the target up to its last backslash: "\My Documents\Work" gives "\My Documents".
// Where nothing is left before it, as in "\Storage", or where there is no backslash, as in
// "Loose", the base is the root.
TEST_F(Activation, TheFirstFolderOpenedRecordsItsParentAsFolderBase) {
  const struct {
    const char16_t* target;
    const char16_t* base;
  } cases[] = {{u"\\Storage", u"\\"}, {u"\\My Documents\\Work", u"\\My Documents"},
               {u"Loose", u"\\"}};
  for (const auto& c : cases) {
    // Depth 0 makes each target count as the first folder opened; otherwise the base of the
    // previous case would stay.
    view.folderDepth = 0;
    ActivateItem(view, Add(KIND_FOLDER, c.target), u"m.pkm");
    EXPECT_EQ(folderBase, c.base) << fake::Utf8(c.target);
    EXPECT_EQ(view.folderDepth, 1);
  }
  // The loop ends with depth 1 and the base "\" from "Loose". A base taken afresh here would be
  // "\Elsewhere", so the check tells the two apart.
  ActivateItem(view, Add(KIND_FOLDER, u"\\Elsewhere\\Deep"), u"\\Storage");
  EXPECT_EQ(folderBase, u"\\") << "a folder opened from a folder keeps the first base";
  EXPECT_EQ(view.folderDepth, 2);
}

int taskHandlerCalls = 0;
int CountingHandler(MenuItem&) { return ++taskHandlerCalls; }

// All six kinds get the same handler and the usage flag, so the kind alone decides. Four run the
// handler; separators and information items do not, and of the four just the command and the
// program are counted.
TEST_F(Activation, HandlersRunForCommandsProgramsTasksAndNewDocumentsButNotForSeparators) {
  usageListWindow = fake::AddWindow(u"PelkMSmart", u"", {0, 0, 0, 0}, 1);
  // The counter is a global that outlasts the test, so it starts from zero here.
  taskHandlerCalls = 0;
  for (ItemKind kind : {KIND_COMMAND, KIND_PROGRAM, KIND_TASK, KIND_NEW_DOCUMENT, KIND_SEPARATOR,
                        KIND_INFO}) {
    MenuItem& item = Add(kind);
    item.handler = CountingHandler;
    item.usageFlag = 1;
    ActivateItem(view, item, u"m.pkm");
  }
  EXPECT_EQ(taskHandlerCalls, 4);
  EXPECT_EQ(fake::PostedMessages().size(), 2u) << "only commands and programs are counted";
  EXPECT_EQ(TakeQueuedUsageCounts().size(), 2u);
}

// The count travels in two parts: the command text goes into a queue, and a message without data
// tells the usage window to collect it. The text is the line as written, with its "#NAME(Dark)",
// not the caption.
TEST_F(Activation, PickedItemsWithTheUsageFlagQueueTheirCommandTextAndAnnounceIt) {
  usageListWindow = fake::AddWindow(u"PelkMSmart", u"", {0, 0, 0, 0}, 1);
  ParseMenuLine(u"#SCREENOFF #NAME(Dark)");
  ParseMenuLine(u"#CUT");
  MenuItem& off = *menuItems[0];
  ActivateItem(view, off, u"m.pkm");
  ActivateItem(view, *menuItems[1], u"m.pkm");
  const std::vector<pl::MSG> posted = fake::PostedMessages();
  ASSERT_EQ(posted.size(), 1u) << "\"#CUT\" has usage flag 0";
  EXPECT_EQ(posted[0].hwnd, usageListWindow);
  EXPECT_EQ(posted[0].message, 1025u);
  EXPECT_EQ(posted[0].wParam, 0u) << "the message carries no address";
  EXPECT_EQ(TakeQueuedUsageCounts(), std::vector<std::u16string>{u"#SCREENOFF #NAME(Dark)"});

  // The fake's messages add up over the test, so a size still at 1 means that this second
  // activation posted nothing.
  usageListWindow = nullptr;
  ActivateItem(view, off, u"m.pkm");
  EXPECT_EQ(fake::PostedMessages().size(), 1u) << "without a usage window nothing is posted";
  EXPECT_TRUE(TakeQueuedUsageCounts().empty()) << "and nothing is queued";
}

// The requests come back in upper case although one line was written in lower case. ShownNext has
// matched each request with a show message, so two posted messages in all leave none for the usage
// window.
TEST_F(Activation, SpecialMenuItemsShowTheirMenuInsteadOfRunningAHandler) {
  usageListWindow = fake::AddWindow(u"PelkMSmart", u"", {0, 0, 0, 0}, 1);
  ParseMenuLine(u"#TOP");
  ParseMenuLine(u"#controlpanel");  // usage flag 1, still not counted
  ActivateItem(view, *menuItems[0], u"m.pkm");
  ActivateItem(view, *menuItems[1], u"m.pkm");
  EXPECT_EQ(ShownNext(), (std::vector<std::u16string>{u"#TOP", u"#CONTROLPANEL"}));
  EXPECT_EQ(fake::PostedMessages().size(), 2u);
}

// The text of #PARAMETERS reaches the program unchanged, slash included, unlike an "OPEN:" string,
// where the slash is taken as the divider.
TEST_F(Activation, LaunchProgramStartsTargetWithParameters) {
  ParseMenuLine(u"#CMD #NAME(Notes) #PATH(\\Windows\\notes.exe) #PARAMETERS(/new x)");
  ActivateItem(view, *menuItems[0], u"m.pkm");
  EXPECT_EQ(Log("ShellExecuteEx ").at(0).substr(0, 79),
            "ShellExecuteEx size=60 mask=0x440 file=\\Windows\\notes.exe params=/new x show=0");
  EXPECT_EQ(Log("CloseHandle"), (std::vector<std::string>{"CloseHandle 393216"}));  // its process
}

using DisplayModeEnd = MenuTest;

// With display mode on, closing the popup ends the process unless the choice leads to a further
// menu. Cancelling, starting a program and "Exit" each post the quit message once; a sub-menu, a
// folder and "#TOP" post none.
TEST_F(DisplayModeEnd, OnlyAChoiceThatOpensAnotherMenuKeepsTheProcess) {
  displaySettings.displayMode = 1;
  displaySettings.displayOnly = 1;
  WriteMenu(u"\\m\\m.pkm", {"#CMD #NAME(Prog) #PATH(p.exe)", "#CFG #NAME(Sub) #PATH(s.pkm)",
                            "#FLD #NAME(Dir) #PATH(\\Dir)", "#TOP", "#EXIT"});
  const struct {
    const char16_t* choice;  // null: cancelled
    bool quits;
  } cases[] = {{nullptr, true}, {u"Prog", true}, {u"Sub", false}, {u"Dir", false},
               {u"Favorites", false}, {u"Exit", true}};
  for (const auto& c : cases) {
    // The log runs on through all cases, so the count starts at the line where this case begins.
    const std::size_t before = Log().size();
    // Without a queued choice the popup returns as cancelled.
    if (c.choice) fake::ChoosePopupLabel(c.choice);
    ShowMenu(view, u"\\m\\m.pkm");
    const std::vector<std::string> log = Log();
    int quits = 0;
    // Just the posted message is counted; the same number sent with SendMessage, as "#EXIT" does,
    // logs a different first word.
    for (std::size_t i = before; i < log.size(); ++i)
      if (log[i] == "PostMessage " + Handle(mainWindow) + " 1358 0 0") ++quits;
    EXPECT_EQ(quits, c.quits ? 1 : 0) << (c.choice ? fake::Utf8(c.choice) : "cancel");
  }
}

// Twenty entries do not fit a screen 200 pixels high, so the menu is split. Choices are queued in
// order: the first popup answers "Next page", the second "P12".
TEST_F(DisplayModeEnd, NextPageKeepsTheProcessAndAProgramEndsItAfterItStarted) {
  displaySettings.displayMode = 1;
  fake::SetScreen(480, 200, 96, 96);
  WriteMenu(u"\\m\\tall.pkm", Programs(20));
  fake::ChoosePopupLabel(u"Next page");
  fake::ChoosePopupLabel(u"P12");
  ShowMenu(view, u"\\m\\tall.pkm");
  std::vector<std::string> lines;
  for (const std::string& line : Log())
    if (line.rfind("TrackPopupMenuEx", 0) == 0 || line.rfind("ShellExecuteEx", 0) == 0 ||
        line.rfind("PostMessage", 0) == 0)
      lines.push_back(line.substr(0, line.find(' ')));
  // The order matters as much as the count: no quit message stands between the two popups, and the
  // one at the end follows the start of the program, which would be lost if the process ended
  // first.
  EXPECT_EQ(lines, (std::vector<std::string>{"TrackPopupMenuEx", "TrackPopupMenuEx",
                                             "ShellExecuteEx", "PostMessage"}));
}

}  // namespace
