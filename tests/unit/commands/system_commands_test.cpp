// The device and shell commands, run as command strings: the platform calls each one makes.
#include <functional>

#include "common/text.h"
#include "launcher/commands/command_table.h"
#include "launcher/commands/system_commands.h"
#include "launcher/menu/menu_item.h"
#include "launcher/menuwindow/item_activation.h"
#include "platform/fake/database.h"
#include "platform/fake/display.h"
#include "platform/fake/gdi.h"
#include "platform/fake/libraries.h"
#include "platform/fake/modules.h"
#include "platform/fake/handles.h"
#include "platform/fake/shell_bar.h"
#include "platform/fake/system.h"
#include "platform/fake/window.h"
#include "platform/display.h"
#include "platform/libraries.h"
#include "tests/unit/commands/commands_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class SystemCommands : public CommandsTest {};

TEST_F(SystemCommands, EachCommandMakesItsPlatformCalls) {
  const struct {
    const char16_t* command;
    std::function<void()> setUp;
    Lines prefixes;
    Lines expected;
  } cases[] = {
      {u"#POWEROFF", {}, {"keybd_event"}, {"keybd_event 0xdf 0 0x0 0", "keybd_event 0xdf 0 0x2 0"}},
      {u"#SOFTRESET", [] { fake::SetOsVersion(4); }, {"KernelIoControl", "Sleep", "LoadLibrary "},
       {"KernelIoControl 0x101003c", "Sleep 500"}},
      {u"#SCREENOFF", {}, {"GetDC", "ExtEscape", "ReleaseDC"},
       {"GetDC 0 -> 196608", "ExtEscape 196608 8 in=6147", "ExtEscape 196608 6147 in=12,1,4",
        "ReleaseDC 0 196608"}},
      {u"#SCREENOFF", [] { fake::SetDisplayPowerSupported(false); }, {"ExtEscape", "ReleaseDC"},
       {"ExtEscape 196608 8 in=6147", "ReleaseDC 0 196608"}},
      {u"#RS0", [] { fake::SetOrientation(pl::DMDO_90); }, {"ChangeDisplaySettingsEx"},
       {"ChangeDisplaySettingsEx size=192 fields=0x800000 orientation=0 flags=0x0 -> 0"}},
      {u"#RS90", {}, {"ChangeDisplaySettingsEx"},
       {"ChangeDisplaySettingsEx size=192 fields=0x800000 orientation=1 flags=0x0 -> 0"}},
      {u"#RS180", {}, {"ChangeDisplaySettingsEx"},
       {"ChangeDisplaySettingsEx size=192 fields=0x800000 orientation=2 flags=0x0 -> 0"}},
      {u"#RS270", {}, {"ChangeDisplaySettingsEx"},
       {"ChangeDisplaySettingsEx size=192 fields=0x800000 orientation=4 flags=0x0 -> 0"}},
      {u"#SIPON", [] { fake::SetSipFlags(0x4); }, {"SHSipInfo"},
       {"SHSipInfo 225 size=48 flags=0x4", "SHSipInfo 224 size=48 flags=0x5"}},
      {u"#SIPOFF", [] { fake::SetSipFlags(0x7); }, {"SHSipInfo"},
       {"SHSipInfo 225 size=48 flags=0x7", "SHSipInfo 224 size=48 flags=0x0"}},
      {u"#SIPTOGGLE", [] { fake::SetSipFlags(0x3); }, {"SHSipInfo 224"},
       {"SHSipInfo 224 size=48 flags=0x0"}},
      {u"#SIPTOGGLE", [] { fake::SetSipFlags(0x2); }, {"SHSipInfo 224"},
       {"SHSipInfo 224 size=48 flags=0x3"}},
      {u"#TODAY", {}, {"SendMessage"}, {"SendMessage 16 26 242 0"}},
      {u"#FIND", {}, {"CreateProcess"}, {"CreateProcess \"Windows\\shfind.exe\" \"\" flags=0x0"}},
      {u"#SETTINGS", {}, {"CreateProcess"},
       {"CreateProcess \"\\Program Files\\pelk\\pelkmcfg.exe\" "
        "\"\\Program Files\\pelk\\pelkmenu.pkc\" flags=0x0"}},
      {u"#SETTINGS", [] { CopyTruncated(settingsFileName, kSettingsText, u"\\Storage\\my.pkc");
                          WriteDeviceFile(u"\\Storage\\my.pkc", ""); },
       {"CreateProcess"},
       {"CreateProcess \"\\Program Files\\pelk\\pelkmcfg.exe\" \"\\Storage\\my.pkc\" flags=0x0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.command));
    Fresh();
    if (c.setUp) c.setUp();
    EXPECT_EQ(RunCommandString(c.command), 1);
    EXPECT_EQ(LogOf(c.prefixes), c.expected);
  }
}

// Every message box: "owner text caption style answer".
TEST_F(SystemCommands, ResetsAskFirstAndOnlyTheProceedingAnswerResets) {
  const std::string askSoft =
      "MessageBox owner=0 \"Are you sure?\" \"Soft Reset\" style=0x40034 -> ";
  const std::string askHard =
      "MessageBox owner=0 \"All data will be lost!!!\nStop this operation?\" \"Pelk Menu\" "
      "style=0x40034 -> ";
  const struct {
    const char16_t* command;
    int answer;
    Lines expected;
  } cases[] = {
      {u"#QSOFTRESET", pl::IDYES, {askSoft + "6", "KernelIoControl 0x101003c"}},
      {u"#QSOFTRESET", pl::IDNO, {askSoft + "7"}},
      {u"#HARDRESET", pl::IDYES, {askHard + "6"}},
      {u"#HARDRESET", pl::IDNO, {askHard + "7", "SetCleanRebootFlag", "KernelIoControl 0x101003c"}},
      {u"#HARDRESET", pl::IDOK, {askHard + "1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.command) + " " + std::to_string(c.answer));
    Fresh();
    fake::QueueMessageBoxAnswer(c.answer);
    RunCommandString(c.command);
    EXPECT_EQ(LogOf({"MessageBox", "SetCleanRebootFlag", "KernelIoControl"}), c.expected);
  }
}

pl::UINT g_exitFlags = 0;
int g_exitCalls = 0;
pl::BOOL PELK_WINAPI RecordExitWindows(pl::UINT flags, pl::DWORD) {
  g_exitFlags = flags;
  ++g_exitCalls;
  return 1;
}

TEST_F(SystemCommands, SoftResetFallsBackToTheShellsRebootFromVersionFive) {
  for (int major : {4, 5}) {
    SCOPED_TRACE(major);
    Fresh();
    g_exitCalls = 0;
    fake::SetOsVersion(major);
    fake::AddLibraryFunction(u"aygshell.dll", u"ExitWindowsEx",
                             reinterpret_cast<pl::FARPROC>(RecordExitWindows));
    RunCommandString(u"#SOFTRESET");
    EXPECT_EQ(g_exitCalls, major >= 5 ? 1 : 0);
    if (major >= 5) {
      EXPECT_EQ(g_exitFlags, pl::EWX_REBOOT);
      EXPECT_EQ(LogOf({"KernelIoControl", "Sleep", "LoadLibrary"}),
                (Lines{"KernelIoControl 0x101003c", "Sleep 500", "LoadLibrary aygshell.dll -> 256"}));
    }
    EXPECT_EQ(fake::LoadedModules(), 0);
  }
}

TEST_F(SystemCommands, RotateStepsThroughTheCycleFromTheCurrentOrientation) {
  const struct {
    pl::DWORD from, to;
  } cases[] = {{pl::DMDO_0, pl::DMDO_90},
               {pl::DMDO_90, pl::DMDO_180},
               {pl::DMDO_180, pl::DMDO_270},
               {pl::DMDO_270, pl::DMDO_0},
               {3, pl::DMDO_0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    Fresh();
    fake::SetOrientation(c.from);
    RunCommandString(u"#ROTATE");
    EXPECT_EQ(fake::Orientation(), c.to);
  }
  Fresh();
  fake::SetOrientation(pl::DMDO_180);
  RunCommandString(u"#ROTATE");
  EXPECT_EQ(LogOf({"ChangeDisplaySettingsEx"}),
            (Lines{"ChangeDisplaySettingsEx size=192 fields=0x1000000 orientation=0 flags=0x2 -> 0",
                   "ChangeDisplaySettingsEx size=192 fields=0x800000 orientation=2 flags=0x2 -> 0",
                   "ChangeDisplaySettingsEx size=192 fields=0x800000 orientation=0 flags=0x40000000 -> 0",
                   "ChangeDisplaySettingsEx size=192 fields=0x800000 orientation=4 flags=0x40000000 -> 0"}));
}

TEST_F(SystemCommands, RotateWithoutRotationSupportOnlyAsks) {
  fake::SetOrientation(pl::DMDO_90);
  fake::SetRotationSupported(false);
  RunCommandString(u"#ROTATE");
  EXPECT_EQ(LogOf({"ChangeDisplaySettingsEx"}).size(), 1u);
  EXPECT_EQ(fake::Orientation(), pl::DMDO_90);
}

TEST_F(SystemCommands, ProgramItemsRotateBeforeTheyStart) {
  const struct {
    const char16_t* commandText;
    int orientation;  // -1: not rotated
  } cases[] = {{u"#CMD #NAME(Map) RotateBeforeStart(90)", 1},
               {u"#CMD rotatebeforestart(270)", 4},
               {u"#CMD RotateBeforeStart(45)", 0},
               {u"#CMD RotateBeforeStart()", -1},
               {u"#CMD #NAME(Map)", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.commandText));
    Fresh();
    fake::SetOrientation(pl::DMDO_180);
    MenuItem item;
    item.kind = KIND_PROGRAM;
    item.target = u"\\Windows\\map.exe";
    item.commandText = c.commandText;
    LaunchProgram(item);
    Lines log = LogOf({"ChangeDisplaySettingsEx", "ShellExecuteEx"});
    ASSERT_EQ(log.size(), c.orientation < 0 ? 1u : 2u);
    EXPECT_EQ(log.back().rfind("ShellExecuteEx", 0), 0u) << "the program starts last";
    EXPECT_EQ(fake::Orientation(), c.orientation < 0 ? pl::DMDO_180 : pl::DWORD(c.orientation));
  }
}

struct Call {
  pl::DWORD size, flags;
  std::u16string number;
  bool nullRest;
};
std::vector<Call> g_calls;
pl::LONG PELK_WINAPI RecordCall(pl::PHONEMAKECALLINFO* info) {
  g_calls.push_back({info->cbSize, info->dwFlags, info->pszDestAddress,
                     !info->pszAppName && !info->pszCalledParty && !info->pszComment});
  return 0;
}

TEST_F(SystemCommands, MakeCallDialsNumbersBelowSixtyFourCharactersAsWritten) {
  const std::u16string digits63(63, u'5');
  const struct {
    std::u16string command;
    bool called;
    pl::DWORD flags;
    std::u16string number;
  } cases[] = {
      {u"#MAKECALL PHONE(" + digits63 + u")", true, pl::PMCF_DEFAULT, digits63},
      {u"#MAKECALL PHONE(" + digits63 + u"6)", false, 0, u""},
      {u"#MAKECALL PHONE(+44 %d 20) #ask(1)", true, pl::PMCF_PROMPTBEFORECALLING, u"+44 %d 20"},
      {u"#MAKECALL #ASK(0) PHONE(112)", true, pl::PMCF_DEFAULT, u"112"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fake::Utf8(c.command));
    Fresh();
    g_calls.clear();
    fake::AddLibraryFunction(u"phone.dll", u"PhoneMakeCall",
                             reinterpret_cast<pl::FARPROC>(RecordCall));
    RunCommandString(c.command);
    ASSERT_EQ(g_calls.size(), c.called ? 1u : 0u);
    if (c.called) {
      EXPECT_EQ(g_calls[0].size, 24u);
      EXPECT_EQ(g_calls[0].flags, c.flags);
      EXPECT_EQ(g_calls[0].number, c.number);
      EXPECT_TRUE(g_calls[0].nullRest);
    } else {
      EXPECT_TRUE(LogOf({"LoadLibrary"}).empty()) << "the library is not even loaded";
    }
    EXPECT_EQ(fake::LoadedModules(), 0);
  }
}

TEST_F(SystemCommands, MakeCallWithoutThePhoneLibraryDoesNothing) {
  fake::AddLibraryFunction(u"phone.dll", u"PhoneHangUp", nullptr);
  RunCommandString(u"#MAKECALL PHONE(112)");
  EXPECT_EQ(LogOf({"GetProcAddress"}), (Lines{"GetProcAddress 256 PhoneMakeCall -> none"}));
  EXPECT_EQ(fake::LoadedModules(), 0);
}

TEST_F(SystemCommands, ClearCallLogDeletesEveryRecordOfTheObjectStoresLog) {
  fake::AddDatabase(u"clog.db", 3);
  RunCommandString(u"#CLEARCLOG");
  EXPECT_EQ(fake::DatabaseRecords(u"clog.db"), 0);
  const Lines log = LogOf({"CeOpenDatabaseEx", "CeSeekDatabase", "CeDeleteRecord"});
  ASSERT_EQ(log.size(), 8u);
  EXPECT_EQ(log[0].substr(0, log[0].find(" -> ")),
            "CeOpenDatabaseEx \"clog.db\" guid=0xffffffff,0xffffffff,0xffffffff,0xffffffff "
            "sort=0 flags=0");
  EXPECT_NE(log[1].find(" 2 0 -> 1"), std::string::npos) << "seeks from the beginning";
  EXPECT_NE(log[7].find("-> 0"), std::string::npos);
  EXPECT_TRUE(fake::OpenKernelHandles().empty());

  Fresh();
  RunCommandString(u"#CLEARCLOG");
  EXPECT_TRUE(LogOf({"CeSeekDatabase"}).empty()) << "no call log, nothing to clear";
}

}  // namespace

namespace {

class ApplicationCommands : public CommandsTest {};

TEST_F(ApplicationCommands, HelpGoesToTheTopApplicationElseTheGeneralHelpStarts) {
  fake::AddWindow(u"HHTaskBar", u"", {0, 0, 240, 26}, 3);  // the bar is no application
  RunCommandString(u"#HELP");
  EXPECT_EQ(LogOf({"CreateProcess", "PostMessage"}),
            (Lines{"CreateProcess \"Windows\\peghelp.exe\" \"\" flags=0x0"}));

  const pl::HWND notes = fake::AddWindow(u"Notes", u"Note 1", {0, 26, 240, 320}, 7);
  fake::world().log.clear();
  RunCommandString(u"#HELP");
  EXPECT_EQ(LogOf({"CreateProcess", "PostMessage"}),
            (Lines{"PostMessage " + fake::HandleText(notes) + " 83 0 0"}));
}

TEST_F(ApplicationCommands, FullScreenFillsTheScreenAboveTheApplicationsOwnMenuBar) {
  const struct {
    const char* what;
    bool ownBar, otherBar;
    int height;
  } cases[] = {{"its own menu bar", true, true, 640 - 52},
               {"another program's bar only", false, true, 640},
               {"no menu bar", false, false, 640}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    // Menu bars are no application windows: the application lies behind them.
    const pl::HWND app = fake::AddWindow(u"Notes", u"Note 1", {0, 26, 480, 588}, 7);
    if (c.otherBar) fake::AddWindow(u"menu_worker", u"", {0, 600, 480, 640}, 9);
    if (c.ownBar) fake::AddWindow(u"menu_worker", u"", {0, 588, 480, 640}, 7);
    RunCommandString(u"#FS");
    const std::string n = fake::HandleText(app);
    EXPECT_EQ(LogOf({"SHFullScreen", "SetWindowPos"}),
              (Lines{"SHFullScreen " + n + " 0x22",
                     "SetWindowPos " + n + " after=-1 0,0,480," + std::to_string(c.height) +
                         " flags=0x44"}));
  }
}

}  // namespace
