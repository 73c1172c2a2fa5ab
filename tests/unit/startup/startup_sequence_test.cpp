// The order of start-up and shutdown effects for each way a process runs, and when it ends
// early.
#include <string>
#include <vector>

#include "launcher/launcher_state.h"
#include "launcher/menuwindow/window_placement.h"
#include "launcher/settings/display_settings.h"
#include "launcher/startup/instance.h"
#include "platform/fake/registry.h"
#include "platform/fake/sync.h"
#include "launcher/commands/screen_capture.h"
#include "platform/fake/device_status.h"
#include "platform/fake/files.h"
#include "tests/unit/startup/startup_fixture.h"

using Lines = std::vector<std::string>;

namespace {

// The milestones of a run, in the order start-up and shutdown reach them.
const std::initializer_list<const char*> kMilestones = {
    "InitCommonControlsEx", "RegisterApplicationAlias", "RegSetValue",    "OpenEvent",
    "CreateEvent",          "Sleep",                    "CreateWindow",   "CreateThread",
    "SetWindowPos",
    "ShowWindow",           "SetForegroundWindow",      "SendMessageTimeout", "PostQuitMessage",
    "DestroyWindow",
    "CloseHandle",          "ShellExecuteEx"};

std::string EventOf(const char16_t* menu, const char16_t* commandLine) {
  return fake::Utf8(InstanceEventName(InstanceIdentity(u"pelkmenu.pkc", menu, commandLine)));
}

const Lines kStartLines = {
    "InitCommonControlsEx 0xd",
    "RegisterApplicationAlias :PELKMENU mask=31 class=PelkMenu "
    "cmd=\"\\Program Files\\pelk\\pelkmenu.exe\" flags=31",
    "RegisterApplicationAlias :PELKMCFG mask=31 class=PelkMenuCFG "
    "cmd=\"\\Program Files\\pelk\\pelkmcfg.exe\" flags=31",
    "RegSetValue HKCU\\SOFTWARE\\PELK\\PelkMenu V1 4 1",
    "RegSetValue HKCU\\SOFTWARE\\PELK\\PelkMenu V2 4 2",
    "RegSetValue HKCU\\SOFTWARE\\PELK\\PelkMenu V3 4 170",
};

// The fake registry names the key by the spelling it was made with; "sbsize" and friends go
// to the same key as the version values.
Lines ScreenLines(int barBottom) {
  return {"RegSetValue HKCU\\SOFTWARE\\PELK\\PelkMenu sbsize 4 " + std::to_string(barBottom),
          "RegSetValue HKCU\\SOFTWARE\\PELK\\PelkMenu sws 4 480",
          "RegSetValue HKCU\\SOFTWARE\\PELK\\PelkMenu shs 4 640"};
}

// The usage thread and its start-up event (the thread itself runs only when a test
// asks, so the event stays with it).
Lines UsageThreadLines(int event) {
  return {"CreateEvent \"\" manual=0 initial=0 -> " + std::to_string(event),
          "CreateThread " + std::to_string(event + 1)};
}

Lines Join(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

}  // namespace

TEST_F(StartupTest, ResidentRunOnTheTopBar) {
  pl::HWND bar = AddTopBar();
  pl::HWND app = fake::AddWindow(u"App", u"Notes", pl::RECT{0, 26, 480, 640}, 9);
  pl::SetForegroundWindow(app);
  fake::world().log.clear();
  EndLoopWith(MSG_QUIT);

  EXPECT_EQ(Run(u""), 0);

  std::string event = EventOf(u"pelkmenu.pkm", u"");
  std::string w = MainWindowId();
  EXPECT_EQ(Effects(kMilestones),
            Join({kStartLines,
                  {"OpenEvent \"" + event + "\" -> 0",
                   "CreateEvent \"" + event + "\" manual=0 initial=1 -> 4096",
                   "CreateThread 4097", "CloseHandle 4097"},  // the icon cache builder
                  UsageThreadLines(4098), ScreenLines(26),
                  {"CreateWindow " + w + " PelkMenu \"\" style=0x50800000 ex=0x8 1,1,8,8 parent=" +
                       Id(bar),
                   "CreateThread 4100",  // the watcher supervision, started by the window
                   "SetWindowPos " + w + " after=-1 0,0,0,0 flags=0x43", "ShowWindow " + w + " 5",
                   "ShowWindow " + w + " 5", "SetForegroundWindow " + Id(app),
                   "SendMessageTimeout " + Id(app) + " 0 0 0 flags=0x2 1000", "Sleep 400",
                   "CloseHandle 4100", "PostQuitMessage 0", "DestroyWindow " + w,
                   "CloseHandle 4099",  // the usage thread, once it has ended
                   "CloseHandle 4096"}}));
  EXPECT_EQ(mainWindow, nullptr);
  EXPECT_FALSE(fake::NamedEventExists(fake::Utf16(event)));
}

// "#DISPLAY": no instance event, a hidden top-level window; the menu takes the foreground and
// hands it back to the program in front; the usage thread only once the window (and with it the
// menu) has been made.
TEST_F(StartupTest, DisplayRunSkipsTheInstanceCheck) {
  AddTopBar();
  pl::HWND notes = fake::AddWindow(u"App", u"Notes", pl::RECT{0, 26, 480, 640}, 9);
  pl::SetForegroundWindow(notes);
  fake::AddNamedEvent(fake::Utf16(EventOf(u"pelkmenu.pkm", u"#DISPLAY")));
  fake::world().log.clear();
  EndLoopWith(MSG_QUIT);

  EXPECT_EQ(Run(u"#DISPLAY"), 0);

  std::string w = MainWindowId();
  EXPECT_EQ(Effects(kMilestones),
            Join({kStartLines, ScreenLines(26),
                  {"CreateWindow " + w + " PelkMenu \"\" style=0x10000000 ex=0x0 1,1,8,8 parent=0",
                   "SetForegroundWindow " + w, "SetForegroundWindow " + Id(notes),
                   "SendMessageTimeout " + Id(notes) + " 0 0 0 flags=0x2 1000",
                   "ShowWindow " + w + " 0"},
                  UsageThreadLines(4096),
                  {"ShowWindow " + w + " 0", "Sleep 400", "PostQuitMessage 0",
                   "DestroyWindow " + w, "CloseHandle 4097"}}));
  EXPECT_EQ(displaySettings.displayOnly, 1);
}

// "#TASKS" has an identity of its own: it runs beside a resident instance, under the menu name
// "#TASKS", and shows the tasks menu.
TEST_F(StartupTest, TasksRunHasItsOwnIdentity) {
  fake::AddNamedEvent(fake::Utf16(EventOf(u"pelkmenu.pkm", u"")));
  fake::world().log.clear();
  EndLoopWith(MSG_QUIT);

  EXPECT_EQ(Run(u"#TASKS"), 0);

  std::string event = EventOf(u"#TASKS", u"#TASKS");
  std::string w = MainWindowId();
  EXPECT_EQ(Effects(kMilestones),
            Join({kStartLines,
                  {"OpenEvent \"" + event + "\" -> 0",
                   "CreateEvent \"" + event + "\" manual=0 initial=1 -> 4096"},
                  UsageThreadLines(4097), ScreenLines(28),
                  {"CreateWindow " + w +
                       " PelkMenu \"\" style=0x10800000 ex=0x4000008 1,1,8,8 parent=0",
                   // the menu's own activation, given to the desktop when it closes
                   "SetForegroundWindow " + w, "SetForegroundWindow " + Id(pl::GetDesktopWindow()),
                   "SendMessageTimeout " + Id(pl::GetDesktopWindow()) + " 0 0 0 flags=0x2 1000",
                   "ShowWindow " + w + " 5", "ShowWindow " + w + " 5", "Sleep 400",
                   "PostQuitMessage 0", "DestroyWindow " + w, "CloseHandle 4098",
                   "CloseHandle 4096"}}));
  EXPECT_EQ(currentMenuName, u"#TASKS");
}

// "#RESTART" polls every 500 ms while the old instance's event exists, then waits 600 ms more.
TEST_F(StartupTest, RestartRunWaitsForTheOldInstance) {
  std::u16string event = fake::Utf16(EventOf(u"pelkmenu.pkm", u""));
  fake::AddNamedEvent(event);
  int sleeps = 0;
  fake::OnSleep([&](pl::DWORD) {
    if (++sleeps == 3) fake::RemoveNamedEvent(event);
  });
  fake::world().log.clear();
  EndLoopWith(MSG_QUIT);

  EXPECT_EQ(Run(u"#RESTART"), 0);

  std::string e = fake::Utf8(event);
  Lines check = Effects({"OpenEvent", "CreateEvent", "Sleep"});
  check.resize(9);
  EXPECT_EQ(check, (Lines{"OpenEvent \"" + e + "\" -> 4096", "Sleep 500",
                          "OpenEvent \"" + e + "\" -> 4097", "Sleep 500",
                          "OpenEvent \"" + e + "\" -> 4098", "Sleep 500",
                          "OpenEvent \"" + e + "\" -> 0", "Sleep 600",
                          "CreateEvent \"" + e + "\" manual=0 initial=1 -> 4099"}));
  EXPECT_EQ(Log("CreateWindow").size(), 1u);
}

// Ends before any window: a second start of the same identity, "#register", a command name
// (even while an instance runs).
TEST_F(StartupTest, EarlyEnds) {
  struct Case {
    const char16_t* commandLine;
    bool instanceRuns;
    int exitCode;
  };
  const Case cases[] = {
      {u"", true, 0},
      {u"#STARTUP", true, 0},
      {u" #startup  ", true, 0},
      {u"#register", false, 0},
      {u"#SOFTRESET", true, 33},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.commandLine));
    fake::Reset();
    std::u16string event = fake::Utf16(EventOf(u"pelkmenu.pkm", u""));
    if (c.instanceRuns) fake::AddNamedEvent(event);
    EXPECT_EQ(Run(c.commandLine), c.exitCode);
    EXPECT_TRUE(Log("CreateWindow").empty());
    EXPECT_TRUE(Log("CreateEvent").empty());
    EXPECT_EQ(Log("InitCommonControlsEx").size(), 1u);
    EXPECT_EQ(fake::RegistryDword(pl::HKEY_CURRENT_USER, u"SOFTWARE\\PELK\\PelkMenu", u"V3"), 170u);
  }
}

// A capture started from the command line is taken before the process ends, after its delay:
// a worker would die with the process before it wrote anything, and so would a sound still
// playing asynchronously.
TEST_F(StartupTest, ACaptureFromTheCommandLineIsTakenBeforeTheEnd) {
  fake::SetLocalTime(pl::SYSTEMTIME{2017, 5, 5, 12, 14, 30, 5, 0});
  fake::MakeFolder(u"\\shots");
  EXPECT_EQ(Run(u"#SSCREEN #PATH(\\shots\\s_) #TIME(700)"), kExitCommandRan);
  EXPECT_TRUE(Log("CreateThread").empty());
  EXPECT_EQ(Log("Sleep"), (std::vector<std::string>{"Sleep 700"}));
  const std::string file = ReadDeviceFile(u"\\shots\\s_120517143005.bmp");
  ASSERT_EQ(file.size(), 54u + 640u * 480u * 3u);
  EXPECT_EQ(file.substr(0, 2), "BM");
  EXPECT_EQ(file[28], 24) << "24 bits a pixel";
  EXPECT_EQ(Log("PlaySound"),
            (std::vector<std::string>{"PlaySound \"\\WINDOWS\\Infend.wav\" 0x2"}))
      << "played to its end, without SND_ASYNC";
  EXPECT_FALSE(commandLineCommand) << "a later pick of the resident uses its worker again";
}

// A special menu name on the command line only makes the run a one-menu run: "#TOP",
// "#CONTROLPANEL" and "#VIEWCLOG" show the main menu without an instance check, and "#menu"
// (applied after the command search) may still name the special menu.
TEST_F(StartupTest, SpecialNamesOnTheCommandLineChooseTheRunNotTheMenu) {
  struct Case {
    const char16_t* commandLine;
    const char16_t* menu;
    bool instanceCheck;
  };
  const Case cases[] = {
      {u"#TOP", u"pelkmenu.pkm", false},
      {u"#viewclog", u"pelkmenu.pkm", false},
      {u"#DISPLAY #menu(#TOP)", u"#TOP", false},
      {u"#CONTROLPANEL #menu(x.pkm)", u"x.pkm", false},
      {u"#CLOSETASKS", u"#CLOSETASKS", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.commandLine));
    fake::Reset();
    EXPECT_EQ(Run(c.commandLine), 0);
    EXPECT_EQ(displaySettings.displayMode, 1);
    EXPECT_EQ(currentMenuName, c.menu);  // the menu of its one popup
    EXPECT_EQ(lastMenuName, c.menu);
    EXPECT_EQ(Log("OpenEvent").size(), c.instanceCheck ? 1u : 0u);
    EXPECT_EQ(Log("CreateWindow").size(), 1u);
  }
}
