// The watcher's command line in its order, the status box, the start-up shortcut, the log path,
// and one whole run of the program.
#include "tests/unit/watcher/watcher_fixture.h"

#include "platform/fake/registry.h"
#include "platform/fake/shell_folders.h"
#include "platform/fake/system.h"

namespace {

using Lines = std::vector<std::string>;

class CommandLineTest : public WatcherTest {
 protected:
  pl::HWND Running(const std::u16string& title) {
    return fake::AddWindow(watcher::kWatcherClass, title, pl::RECT{0, 0, 10, 10}, 9, 0);
  }
  // Runs the command line on a fresh record; the exit code, or -1 when the start goes on to
  // become the watcher.
  int Run(const char16_t* commandLine) {
    watcher_ = watcher::Watcher{};
    int code = 0;
    return watcher::RunCommandLine(&watcher_, commandLine, &code) ? -1 : code;
  }
};

TEST_F(CommandLineTest, SwitchesActInOrderOnTheRunningWatcher) {
  struct Case {
    const char16_t* commandLine;
    int result;
    Lines posts;
    bool alias, box;
  };
  const Case cases[] = {
      {u"#version", 9, {}, false, false},
      {u"#version #stop", 9, {"1225 0 0"}, false, false},
      {u"#START #version", 9, {"1226 0 0"}, false, false},
      {u"#unload #reload", 0, {"1525 0 0"}, false, false},
      {u"#reload", 0, {"1526 0 0"}, false, false},
      {u"#install #stop", 0, {"1225 0 0"}, false, false},
      {u"#stop", 0, {"1225 0 0"}, true, false},
      {u"#register", 0, {}, true, false},
      {u"", 0, {}, true, true},
      {u"\\Storage\\#stopwatch\\x.txt", 0, {"1225 0 0"}, true, false},  // substring, no word ends
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.commandLine));
    fake::Reset();
    pl::HWND running = Running(u"w");
    EXPECT_EQ(Run(c.commandLine), c.result);
    EXPECT_EQ(watcher_.existing, running);
    EXPECT_EQ(PostsTo(running), c.posts);
    EXPECT_EQ(Log("RegisterApplicationAlias").size(), c.alias ? 1u : 0u);
    EXPECT_EQ(Log("MessageBox").size(), c.box ? 1u : 0u);
  }
}

TEST_F(CommandLineTest, InstallBecomesTheWatcherOnlyWhenNoneRuns) {
  EXPECT_EQ(Run(u"#install #stop"), -1);
  EXPECT_EQ(watcher_.watching, 0);
  EXPECT_EQ(Run(u"#install"), -1);
  EXPECT_EQ(watcher_.watching, 1);
  EXPECT_TRUE(Log("PostMessage").empty());
  EXPECT_TRUE(Log("RegisterApplicationAlias").empty());
}

TEST_F(CommandLineTest, WithoutARunningWatcherNothingIsPosted) {
  for (const char16_t* line : {u"#stop", u"#start", u"#unload", u"#reload", u"#version"}) Run(line);
  EXPECT_TRUE(Log("PostMessage").empty());
}

TEST_F(CommandLineTest, StatusBoxTellsTheRunningWatchersState) {
  struct Case {
    const char16_t* title;  // null: no watcher runs
    const char* state;
  };
  for (const Case& c : {Case{nullptr, "OFF"}, Case{u"w", "ON"}, Case{u"s", "SUSPEND"}}) {
    fake::Reset();
    if (c.title) Running(c.title);
    Run(u"");
    EXPECT_EQ(Log("MessageBox"), (Lines{std::string("MessageBox owner=0 \"Watch ver.1.9 status ") +
                                        c.state + "\" \"Pelk Software Watch\" style=0x40000 -> 1"}));
  }
}

TEST_F(CommandLineTest, AliasNamesThisProgramQuoted) {
  fake::SetModulePath(u"\\Windows\\pelksw.exe");
  Run(u"#register");
  EXPECT_EQ(Log("RegisterApplicationAlias"),
            (Lines{"RegisterApplicationAlias :PELKSW mask=31 class=PELKSWATCH_CLASS "
                   "cmd=\"\\Windows\\pelksw.exe\" flags=31"}));
}

TEST_F(CommandLineTest, StartupShortcutIsWrittenReplacedAndDeleted) {
  fake::SetSpecialFolder(7, u"\\Windows\\StartUp");
  fake::MakeFolder(u"\\Windows\\StartUp");
  const char16_t* shortcut = u"\\Windows\\StartUp\\apelksw.lnk";
  EXPECT_EQ(Run(u"#autoon"), 0);
  EXPECT_EQ(ReadDeviceFile(shortcut), "1#:PELKSW #install #start");
  EXPECT_EQ(Run(u"#autosleep"), 0);
  EXPECT_EQ(ReadDeviceFile(shortcut), "1#:PELKSW #install #stop");
  EXPECT_EQ(Run(u"#autooff"), 0);
  EXPECT_FALSE(fake::FileExists(shortcut));
  EXPECT_TRUE(Log("RegisterApplicationAlias").empty());
  EXPECT_TRUE(Log("MessageBox").empty());
}

TEST_F(CommandLineTest, LogPathFromCommandLineElseFromTheRegistry) {
  fake::SetRegistryString(pl::HKEY_CURRENT_USER, u"Software\\pelk\\watch", u"log", u"\\reg.log");
  Run(u"#register log(\\Temp\\sw.log)");
  EXPECT_EQ(std::u16string(watcher_.logPath), u"\\Temp\\sw.log");
  Run(u"#register log()");
  EXPECT_EQ(std::u16string(watcher_.logPath), u"\\reg.log");
  Run(u"#register file(\\r.txt)");
  EXPECT_EQ(std::u16string(watcher_.rulesPath), u"\\r.txt");
}

TEST_F(WatcherTest, WholeRunUsesTheShellsEventCodesAndEndsCleanly) {
  struct Case {
    int osMajor;
    pl::UINT created, destroyed;
  };
  for (const Case& c : {Case{5, 6, 7}, Case{4, 1, 2}, Case{6, 1, 2}}) {
    SCOPED_TRACE(c.osMajor);
    fake::Reset();
    fake::SetOsVersion(c.osMajor);
    fake::AddWindow(u"HHTaskBar", u"", pl::RECT{0, 0, 480, 52}, 3);
    fake::AddProcess(20, u"notes.exe");
    WriteDeviceFile(u"\\rules.txt", "#c[notes] #on[on.exe] #off[off.exe]\n");
    pl::HWND memo = fake::AddWindow(u"NotesMain", u"Memo", pl::RECT{0, 0, 10, 10}, 20);
    int idle = 0;
    fake::OnIdle([&] {
      if (idle == 0) fake::TaskbarEvent(c.created, memo);
      if (idle == 1) fake::TaskbarEvent(c.destroyed, memo);
      if (idle == 2) pl::PostMessageW(pl::FindWindowW(watcher::kWatcherClass, nullptr), pl::WM_CLOSE, 0, 0);
      ++idle;
    });
    EXPECT_EQ(watcher::WatcherMain(nullptr, u"#install file(\\rules.txt) log(\\log.txt)"), 0);
    EXPECT_EQ(Commands(), (Lines{"on.exe ", "off.exe "}));
    EXPECT_FALSE(fake::TaskbarHooked());
    Lines log = LogFile();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Registered");
    EXPECT_EQ(log.back(), "DeRegistered");
  }
}

}  // namespace
